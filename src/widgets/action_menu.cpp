/*
 * Fills a temporary menu from the owner's own action list and blocks in exec() until it closes.
 */
#include "widgets/action_menu.h"

#include <QMenu>
#include <QWidget>

namespace cobweb {

void show_action_menu(QWidget& owner, const QPoint& global_position) {
    QMenu menu(&owner);
    menu.addActions(owner.actions());
    menu.setToolTipsVisible(true);
    menu.exec(global_position);
}

}  // namespace cobweb
