// The program's entry. With options of its own the program runs on the command line, without a
// window and without loading the graphics libraries; otherwise it loads the window's module,
// unless there is no graphical session for it, which the toolkit would answer with an abort.

#include "cli/command_line.h"
#include "cli/graphical_session.h"
#include "cli/window_arguments.h"
#include "cli/window_loader.h"

int main(int argc, char* argv[]) {
    if (!cobweb::wants_window(argc, argv)) {
        return cobweb::run_command_line(argc, argv);
    }
    if (!cobweb::has_graphical_session(argc, argv, cobweb::session_environment())) {
        return cobweb::report_no_graphical_session();
    }
    return cobweb::run_window(argc, argv);
}
