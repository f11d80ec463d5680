#include "window/time_series_opener.h"

#include <QEvent>
#include <QScrollBar>

#include "widgets/bring_to_front.h"
#include "widgets/window_action.h"
#include "window/follow_bars.h"

namespace cobweb {

TimeSeriesOpener::TimeSeriesOpener(const Form& form, ErrorReporter report)
    : QObject(&form.form), form_(form), report_(std::move(report)) {
    // On the window itself, so the key works wherever the focus is inside it.
    add_window_action(
        form.form, &form.pb,
        {"time_series", QStringLiteral("Time Series…"), QKeySequence(Qt::CTRL | Qt::Key_T)},
        [this] { open(); }, report_);
    form.form.installEventFilter(this);
}

TimeSeriesOpener::~TimeSeriesOpener() {
    delete window_;
}

void TimeSeriesOpener::open() {
    if (window_ == nullptr) {
        window_ = create_window();
    }
    bring_to_front(*window_);
}

void TimeSeriesOpener::open_at_rate(double w) {
    open();
    window_->show_rate_from_diagram(w);
}

TimeSeriesWindow* TimeSeriesOpener::create_window() {
    // Without a parent: a window of its own, not one the desktop keeps above Form1 as its
    // dialog, and whose keys never mix with Form1's. The opener deletes it with Form1.
    auto* window = new TimeSeriesWindow(report_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (last_view_) {
        window->restore_view(*last_view_);
    }
    window->installEventFilter(this);
    follow_bars(*window, form_.sb_x, form_.sb_startx);
    return window;
}

bool TimeSeriesOpener::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the window's own destruction sends events too, and looking at window_
    // then would read a window that is no longer one.
    if (event->type() != QEvent::Close) {
        return QObject::eventFilter(watched, event);
    }
    if (watched == window_) {
        last_view_ = window_->view();
    }
    if (watched == &form_.form && window_ != nullptr) {
        window_->close();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cobweb
