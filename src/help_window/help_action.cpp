/*
 * Puts Help into a window's menu and keeps one help window for the whole program. The action's
 * handler calls show_help, which asks the program-wide keeper for the window, handing it
 * create_help_window, and then scrolls to the section. open_help_window asks the same keeper
 * without opening anything.
 */
#include "help_window/help_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QScreen>

#include "help_window/help_window.h"
#include "widgets/one_window.h"
#include "widgets/program_wide.h"
#include "widgets/window_action.h"

namespace cobweb {
namespace {

// One help window for the whole program, whichever window asked for it.
class HelpWindowKeeper : public OneWindow<HelpWindow> {
public:
    explicit HelpWindowKeeper(QObject* application) : OneWindow(nullptr, application) {}
};

HelpWindow* create_help_window(const QWidget& from) {
    auto* window = new HelpWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Help left open must not keep the program running once its working windows are closed.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // No parent deletes this window, so one still open at quit is deleted here. It is also the
    // connection's context: if closing deletes it first, the connection goes with it.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
                     [window] { delete window; });
    window->place_on(*from.screen());
    return window;
}

}  // namespace

QAction* add_help_action(QWidget& window, QWidget& menu_owner, const ErrorReporter& report,
                         const QString& section) {
    add_menu_separator(menu_owner);
    return add_window_action(
        window, &menu_owner, {"help", QStringLiteral("Help"), QKeySequence(Qt::Key_F1)},
        [&window, section] { show_help(window, section); }, report);
}

void keep_help_last(QWidget& menu_owner) {
    const QList<QAction*> actions = menu_owner.actions();
    const qsizetype help = actions.indexOf(menu_owner.window()->findChild<QAction*>("help"));
    // At 0 no separator can precede Help; -1 means Help is not in this menu.
    if (help < 1) {
        return;
    }
    // A, separator, Help, B becomes A, B, separator, Help. The indices refer to the copied list.
    for (QAction* action : {actions[help - 1], actions[help]}) {
        menu_owner.removeAction(action);
        menu_owner.addAction(action);
    }
}

HelpWindow& show_help(const QWidget& from, const QString& section) {
    HelpWindow& help =
        program_wide<HelpWindowKeeper>().open([&from] { return create_help_window(from); });
    if (!section.isEmpty()) {
        help.show_section(section);
    }
    return help;
}

HelpWindow* open_help_window() {
    return program_wide<HelpWindowKeeper>().window();
}

}  // namespace cobweb
