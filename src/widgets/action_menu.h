#pragma once

class QPoint;
class QWidget;

namespace cobweb {

// Opens the context menu of `owner`'s actions at `global_position`, with their tool tips
// shown: a disabled entry's tip says why it is disabled, which Qt's own menu of actions hides.
void show_action_menu(QWidget& owner, const QPoint& global_position);

}  // namespace cobweb
