/*
 * Finds push buttons by their exact caption and turns a failed search into an exception whose text
 * names the place of the call. ButtonCalled and HasButton share one search, so they agree on what
 * matches, but only ButtonCalled throws.
 */
#include "qt/controls.h"

#include <QMetaObject>

namespace trumbello::testing_support {
namespace {

QPushButton* FindButton(const QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

}  // namespace

std::string ControlNotFound(const std::string& what, const QObject& parent,
                            const std::source_location& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": no " + what +
           " in " + parent.metaObject()->className();
}

// The default for the location stands in the declaration, so it is evaluated at the call and names
// the test's own line.
QPushButton& ButtonCalled(const QWidget& window, const QString& text,
                          const std::source_location where) {
    QPushButton* button = FindButton(window, text);
    if (button == nullptr) {
        throw MissingControl(
            ControlNotFound("QPushButton captioned \"" + text.toStdString() + "\"", window, where));
    }
    return *button;
}

bool HasButton(const QWidget& window, const QString& text) {
    return FindButton(window, text) != nullptr;
}

}  // namespace trumbello::testing_support
