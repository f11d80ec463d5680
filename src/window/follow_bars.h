#pragma once
// A window opened from Form1 that shows the bars' values: it takes them when it opens and
// follows them as the user moves them, until it closes.

#include <QScrollBar>

namespace cobweb {

// `Window` has set_rate_position(int) and set_start_position(int), each taking a bar position.
template <class Window>
void follow_bars(Window& window, const QScrollBar& sb_x, const QScrollBar& sb_startx) {
    window.set_rate_position(sb_x.value());
    window.set_start_position(sb_startx.value());
    QObject::connect(&sb_x, &QScrollBar::valueChanged, &window,
                     [target = &window](int position) { target->set_rate_position(position); });
    QObject::connect(&sb_startx, &QScrollBar::valueChanged, &window,
                     [target = &window](int position) { target->set_start_position(position); });
}

}  // namespace cobweb
