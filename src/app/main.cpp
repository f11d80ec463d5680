// The program's entry: the application object, the locale's decimal separator, the main
// window, and the event loop until the window closes.

#include <QApplication>

#include "Unit1.h"
#include "app/decimal_separator.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    cobweb::use_system_decimal_separator();
    cobweb::TForm1 form;
    form.show();
    return QApplication::exec();
}
