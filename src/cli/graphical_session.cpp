/*
 * Decides from three environment variables and the program's arguments whether opening a window is
 * worth trying, and prints advice for when it is not. session_environment gathers the variables,
 * has_graphical_session weighs them together with the arguments, and report_no_graphical_session
 * writes the message.
 */
#include "cli/graphical_session.h"

#include <cstdio>
#include <cstdlib>

namespace cobweb {
namespace {

// The view points into the environment itself, not a copy, so changing that variable later may
// leave it dangling.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// "-platform offscreen" or "-platform=offscreen" with a non-empty name. The arguments are the
// window's own (wants_window said so), so a word after "-platform" is its value.
bool platform_argument(int argc, const char* const* argv) {
    constexpr std::string_view option = "-platform";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == option) {
            // A "-platform" that comes last or before an empty word names nothing, and the scan
            // goes on.
            if (i + 1 < argc && argv[i + 1][0] != '\0') {
                return true;
            }
        } else if (argument.starts_with(option) && argument.size() > option.size() + 1 &&
                   argument[option.size()] == '=') {
            // At least one character follows the equals sign here: "-platform=" has 10 characters
            // and fails the size test, "-platform=x" has 11 and passes.
            return true;
        }
    }
    return false;
}

constexpr char no_session_message[] =
    "cobweb's window needs a graphical session, and none is here (DISPLAY and "
    "WAYLAND_DISPLAY\n"
    "are not set). Run cobweb again on the desktop, or through \"ssh -X\".\n"
    "Without a display, the command-line options draw the picture and write the history to "
    "files:\n"
    "    cobweb --help\n";

}  // namespace

SessionEnvironment session_environment() {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

bool has_graphical_session(int argc, const char* const* argv,
                           const SessionEnvironment& environment) {
    return !environment.qt_qpa_platform.empty() || platform_argument(argc, argv) ||
           !environment.display.empty() || !environment.wayland_display.empty();
}

int report_no_graphical_session() {
    std::fputs(no_session_message, stderr);
    return 1;
}

}  // namespace cobweb
