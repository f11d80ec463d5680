#include "help_window/help_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>

#include "help_window/help_window.h"
#include "widgets/guarded_handler.h"

namespace cobweb {
namespace {

// One help window for the whole program, whichever window asked for it.
QPointer<HelpWindow>& the_help_window() {
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow* create_help_window(const QWidget& from) {
    auto* window = new HelpWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Help left open must not keep the program running once its working windows are closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
                     [window] { delete window; });
    window->place_on(*from.screen());
    return window;
}

}  // namespace

QAction* add_help_action(QWidget& window, QWidget& menu_owner, const ErrorReporter& report) {
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    menu_owner.addAction(separator);

    auto* action = new QAction(QStringLiteral("Help"), &window);
    action->setObjectName(QStringLiteral("help"));
    action->setShortcut(QKeySequence(Qt::Key_F1));
    action->setShortcutVisibleInContextMenu(true);
    // On the window itself, so the key works wherever the focus is inside it.
    window.addAction(action);
    menu_owner.addAction(action);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, report] { run_guarded([&window] { show_help(window); }, report); });
    return action;
}

HelpWindow& show_help(const QWidget& from) {
    QPointer<HelpWindow>& window = the_help_window();
    if (window == nullptr) {
        window = create_help_window(from);
    }
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return *window;
}

HelpWindow* open_help_window() {
    return the_help_window();
}

}  // namespace cobweb
