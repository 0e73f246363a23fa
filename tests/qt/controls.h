#pragma once

// Finding a window's controls in a test. A control that is not there ends the
// test with a failure naming it and the line that looked for it, instead of a
// null pointer used. GoogleTest reports the exception as the test's failure
// and goes on with the next test; never call these from code that the event
// loop runs (use ModalAnswer there).

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <source_location>
#include <stdexcept>
#include <string>

namespace trumbello::testing_support {

class MissingControl : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "FILE:LINE: no WHAT in PARENT-CLASS".
std::string ControlNotFound(const std::string& what, const QObject& parent,
                            const std::source_location& where);

// The child of type T called `name`, or the first child of type T when `name`
// is empty.
template <typename T>
T& Control(const QObject& parent, const QString& name = {},
           const std::source_location where = std::source_location::current()) {
    T* control = parent.findChild<T*>(name);
    if (control == nullptr) {
        const std::string type = T::staticMetaObject.className();
        throw MissingControl(
            ControlNotFound(name.isEmpty() ? type : type + " called \"" + name.toStdString() + "\"",
                            parent, where));
    }
    return *control;
}

}  // namespace trumbello::testing_support
