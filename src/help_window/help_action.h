#pragma once
// How every window reaches the help: "Help" in its context menu and the window-wide key F1.
// The program has one help window: F1 in any window opens it, or raises it when it is open.
// It belongs to no window, so closing the window it came from leaves it open, and it keeps no
// window open itself: when the last of the others closes, the program ends and takes it along.

#include "widgets/error_report.h"

class QAction;
class QWidget;

namespace cobweb {

class HelpWindow;

// Adds F1 to `window` (wherever the focus is inside it) and a separator and "Help" (F1 shown)
// at the end of `menu_owner`'s actions, the entries of its context menu. The help opens at the
// section headed `section`, the window's own, or where it is when none is given. An error on
// opening goes to `report`. Returns the action, owned by `window`.
QAction* add_help_action(QWidget& window, QWidget& menu_owner, const ErrorReporter& report,
                         const QString& section = {});

// Moves the separator and "Help" that add_help_action gave `menu_owner` back to the end of its
// actions, for a window that adds entries after it was built: Help stays the menu's last entry.
void keep_help_last(QWidget& menu_owner);

// Opens the help window on the screen of `from`, or raises and activates the open one, at
// `section` as add_help_action does, and returns it.
HelpWindow& show_help(const QWidget& from, const QString& section = {});

// The open help window, or none.
HelpWindow* open_help_window();

}  // namespace cobweb
