#pragma once
// The window lives in a module of its own that the program loads only when it opens a window,
// so a command-line run never loads the graphics and widget libraries. This is the one
// function that module offers, in C linkage so that the program finds it by name.

namespace cobweb {

// The application object, the main window and the event loop until the window closes; returns
// the program's exit status. `argc` and `argv` are the program's own: the toolkit takes out the
// options it knows, so they must outlive the call.
using WindowEntry = int (*)(int* argc, char** argv);

inline constexpr char window_entry_name[] = "cobweb_run_window";

}  // namespace cobweb
