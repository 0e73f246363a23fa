/*
 * Adds two key rules to a plain line edit, both applied before the base class sees the key.
 */
#include "table/chat_entry.h"

#include <QKeyEvent>

namespace trumbello {

ChatEntry::ChatEntry(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxLength);
}

void ChatEntry::keyPressEvent(QKeyEvent* event) {
    const QChar tilde = QLatin1Char('~');
    if (event->text() == tilde) {
        const int cursor = cursorPosition();
        // The new "~" is not in the text yet, so it survives: typing it after "a~b" gives "a+b~".
        // setText moves the cursor, hence the restore.
        setText(text().replace(tilde, QLatin1Char('+')));
        setCursorPosition(cursor);
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (text().isEmpty()) return;
    const QString line = text();
    clear();
    emit LineEntered(line);
}

}  // namespace trumbello
