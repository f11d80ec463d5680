#pragma once
// An action of a window: its name for the tests and screen readers, its text, its key, and a
// handler that runs guarded. Every window builds its menu entries and keys this way.

#include <QKeySequence>
#include <QString>
#include <functional>

#include "widgets/error_report.h"

class QAction;
class QWidget;

namespace cobweb {

struct ActionEntry {
    const char* name;  // the action's object name, such as "save_picture"
    QString text;      // as the menu shows it, such as "Save Picture As…"
    QKeySequence keys;
    // Qt::WindowShortcut: the key works wherever the focus is inside the window.
    // Qt::WidgetShortcut: only while `keys_owner` has the focus.
    Qt::ShortcutContext context = Qt::WindowShortcut;
};

// Makes the action, adds it to `keys_owner` (whose focus decides where its key works) and, when
// given, to `menu_owner`'s context menu, with the key shown there. A triggered action runs
// `handler` through run_guarded with `report`.
QAction* add_window_action(QWidget& keys_owner, QWidget* menu_owner, const ActionEntry& entry,
                           std::function<void()> handler, ErrorReporter report);

// Ctrl+W, anywhere in `window`: closes it, as in the program's other windows. Not in a menu:
// the window's title bar has its own Close.
QAction* add_close_action(QWidget& window, const ErrorReporter& report);

// A separator in `menu_owner`'s context menu.
void add_menu_separator(QWidget& menu_owner);

}  // namespace cobweb
