#pragma once
// Whether the window has anywhere to appear, decided before the graphics libraries load: the
// toolkit itself would only abort with a core dump when it finds no display.

#include <string_view>

namespace cobweb {

// The variables that tell the toolkit where to show a window; empty when unset.
struct SessionEnvironment {
    std::string_view qt_qpa_platform;
    std::string_view display;
    std::string_view wayland_display;
};

// The process's own environment.
SessionEnvironment session_environment();

// True when the window may try to open: a platform chosen by the user (QT_QPA_PLATFORM, or the
// toolkit's "-platform name" / "-platform=name" argument, such as "offscreen" or "vnc") is
// always taken as given; otherwise a display (DISPLAY or WAYLAND_DISPLAY) must be set.
// Example: {"cobweb"} with only DISPLAY=":0" gives true; with nothing set, false; with only
// QT_QPA_PLATFORM="offscreen", true.
bool has_graphical_session(int argc, const char* const* argv,
                           const SessionEnvironment& environment);

// Says on standard error that the window needs a graphical session and that the command-line
// options work without one; returns the exit status for it, 1.
int report_no_graphical_session();

}  // namespace cobweb
