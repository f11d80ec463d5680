#pragma once

#include <QIcon>

namespace cobweb {

// The program's own icon, the same drawing the desktop shows in its menu, at every size it is
// drawn for; built into the program so the window has it wherever the program runs from.
QIcon program_icon();

}  // namespace cobweb
