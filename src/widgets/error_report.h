#pragma once
// How the user learns that a command stopped with an error.

#include <QString>
#include <functional>

class QWidget;

namespace cobweb {

// Receives the message of an error that ended a handler. The program's reporter shows the
// error box; tests put a recorder in its place.
using ErrorReporter = std::function<void(const QString& message)>;

// The box's text: the message, with "." added when the message is not empty and its last
// character has a higher code point than "." has. "Division durch Null" gives
// "Division durch Null.", while "Fertig." and "Halt!" stay as they are.
QString error_box_text(const QString& message);

// Shows the message in a modal box with the error icon and one OK button, captioned with the
// application title, and returns when the user has closed it.
void show_error_box(QWidget* parent, const QString& message);

}  // namespace cobweb
