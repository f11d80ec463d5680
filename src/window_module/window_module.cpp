// The window's module: everything that needs the graphics and widget libraries starts here.

#include <QApplication>
#include <type_traits>

#include "window/Unit1.h"
#include "window_entry/window_entry.h"

extern "C" Q_DECL_EXPORT int cobweb_run_window(int* argc, char** argv) {
    QApplication application(*argc, argv);
    // Ties the window to its desktop entry, so the task bar shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(COBWEB_APP_ID));
    cobweb::TForm1 form;
    form.show();
    return QApplication::exec();
}

// The program calls the entry through this type; a different signature must not build.
static_assert(std::is_same_v<decltype(&cobweb_run_window), cobweb::WindowEntry>);
