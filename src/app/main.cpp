// The program's entry: arithmetic settings, the application object, the locale's decimal
// separator, the main window, and the event loop until the window closes.

#include <QApplication>

#include "Unit1.h"
#include "app/arithmetic_settings.h"
#include "app/decimal_separator.h"

int main(int argc, char* argv[]) {
    cobweb::apply_arithmetic_settings();
    QApplication application(argc, argv);
    // Ties the window to its desktop entry, so the task bar shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(COBWEB_APP_ID));
    cobweb::use_system_decimal_separator();
    cobweb::TForm1 form;
    form.show();
    return QApplication::exec();
}
