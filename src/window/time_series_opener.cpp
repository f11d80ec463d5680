#include "window/time_series_opener.h"

#include <QScrollBar>

#include "widgets/window_action.h"
#include "window/follow_bars.h"

namespace cobweb {

TimeSeriesOpener::TimeSeriesOpener(const Form& form, ErrorReporter report)
    : QObject(&form.form), form_(form), report_(std::move(report)), window_(&form.form) {
    // On the window itself, so the key works wherever the focus is inside it.
    add_window_action(
        form.form, &form.pb,
        {"time_series", QStringLiteral("Time Series…"), QKeySequence(Qt::CTRL | Qt::Key_T)},
        [this] { open(); }, report_);
    window_.on_close([this](TimeSeriesWindow& window) { last_view_ = window.view(); });
}

void TimeSeriesOpener::open() {
    window_.open([this] { return create_window(); });
}

void TimeSeriesOpener::open_at_rate(double w, std::optional<double> neighbour) {
    open();
    window_.window()->show_rate_from_diagram(w, neighbour);
}

TimeSeriesWindow* TimeSeriesOpener::create_window() {
    // Without a parent: a window of its own, not one the desktop keeps above Form1 as its
    // dialog, and whose keys never mix with Form1's. The opener deletes it with Form1.
    auto* window = new TimeSeriesWindow(report_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (last_view_) {
        window->restore_view(*last_view_);
    }
    follow_bars(*window, form_.sb_x, form_.sb_startx);
    return window;
}

}  // namespace cobweb
