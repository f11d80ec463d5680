#pragma once
// Which of the two ways to run the program the arguments ask for.

namespace cobweb {

// True when the program should open its window: no arguments, or only the toolkit's own
// single-dash window options such as "-reverse", "-style fusion", "-style=fusion" or
// "-platform xcb". Anything else (an option starting with "--", any other word) asks for the
// command line, which needs no display. Example: {"cobweb", "--rate", "2.9"} gives false.
bool wants_window(int argc, const char* const* argv);

}  // namespace cobweb
