/*
 * Builds the QActions behind a window's keys and menu entries. add_close_action goes through
 * add_window_action, while a separator, having no key or handler, is made directly. Each action is
 * a child of the widget it is first added to and is deleted with it.
 */
#include "widgets/window_action.h"

#include <QAction>
#include <QWidget>

#include "widgets/guarded_handler.h"

namespace cobweb {

QAction* add_window_action(QWidget& keys_owner, QWidget* menu_owner, const ActionEntry& entry,
                           std::function<void()> handler, ErrorReporter report) {
    auto* action = new QAction(entry.text, &keys_owner);
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setShortcut(entry.keys);
    action->setShortcutContext(entry.context);
    // Some platforms hide shortcuts in context menus; these menus are where the keys are told.
    action->setShortcutVisibleInContextMenu(true);
    keys_owner.addAction(action);
    // A null `menu_owner` leaves a key without a second menu; when both are one widget, the call
    // above has already added the entry.
    if (menu_owner != nullptr && menu_owner != &keys_owner) {
        menu_owner->addAction(action);
    }
    // `keys_owner` is the context object, so the connection ends with it.
    QObject::connect(action, &QAction::triggered, &keys_owner,
                     guarded_slot(std::move(handler), std::move(report)));
    return action;
}

QAction* add_close_action(QWidget& window, const ErrorReporter& report) {
    return add_window_action(
        window, nullptr,
        {"close_window", QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W)},
        [&window] { window.close(); }, report);
}

void add_menu_separator(QWidget& menu_owner) {
    auto* separator = new QAction(&menu_owner);
    separator->setSeparator(true);
    menu_owner.addAction(separator);
}

}  // namespace cobweb
