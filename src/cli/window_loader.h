#pragma once
// Opening the window from a program that links only the non-graphical part of the toolkit.

#include <QString>

namespace cobweb {

// Where to load the window's module from, for a program in `program_folder`: the module next
// to the program (as the build leaves it) if it is there, otherwise the installed place
// relative to the program. With program_folder "/usr/bin" and no module there this gives
// "/usr/bin/../lib/cobweb/modules/cobweb-window.so". An empty `program_folder` (unknown) gives the
// installed place of the configured prefix.
QString window_module_path(const QString& program_folder);

// Loads the window's module and runs the window until it closes; returns the exit status.
// When the module cannot be loaded or lacks its entry, says why on standard error and
// returns 1.
int run_window(int& argc, char** argv);

}  // namespace cobweb
