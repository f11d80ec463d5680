// The program's entry: the application object, the locale's decimal separator, the main
// window, and the event loop until the window closes. With options of its own the program runs
// on the command line instead, without a window.

#include <QApplication>

#include "Unit1.h"
#include "app/command_line.h"
#include "app/decimal_separator.h"
#include "app/window_arguments.h"

int main(int argc, char* argv[]) {
    if (!cobweb::wants_window(argc, argv)) {
        return cobweb::run_command_line(argc, argv);
    }
    QApplication application(argc, argv);
    // Ties the window to its desktop entry, so the task bar shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(COBWEB_APP_ID));
    cobweb::use_system_decimal_separator();
    cobweb::TForm1 form;
    form.show();
    return QApplication::exec();
}
