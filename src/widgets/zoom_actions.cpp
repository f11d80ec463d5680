/*
 * Makes a picture's two zoom entries through add_window_action and returns both actions, which the
 * canvas owns.
 */
#include "widgets/zoom_actions.h"

#include <utility>

#include "widgets/window_action.h"

namespace cobweb {

ZoomActions add_zoom_actions(QWidget& canvas, const char* home_name, const QString& home_text,
                             std::function<void()> back, std::function<void()> home,
                             const ErrorReporter& report) {
    ZoomActions actions;
    // The canvas owns both the keys and the menu, so each action is added to it once. Zoom Back is
    // made first and therefore stands above the home entry.
    actions.back = add_window_action(canvas, &canvas,
                                     {"zoom_back", QStringLiteral("Zoom Back"),
                                      QKeySequence(Qt::Key_Backspace), Qt::WidgetShortcut},
                                     std::move(back), report);
    actions.home = add_window_action(
        canvas, &canvas, {home_name, home_text, QKeySequence(Qt::Key_Home), Qt::WidgetShortcut},
        std::move(home), report);
    return actions;
}

}  // namespace cobweb
