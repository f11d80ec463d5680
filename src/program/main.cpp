// The program's entry. With options of its own the program runs on the command line, without a
// window and without loading the graphics libraries; otherwise it loads the window's module.

#include "cli/command_line.h"
#include "cli/window_arguments.h"
#include "cli/window_loader.h"

int main(int argc, char* argv[]) {
    if (!cobweb::wants_window(argc, argv)) {
        return cobweb::run_command_line(argc, argv);
    }
    return cobweb::run_window(argc, argv);
}
