/*
 * Turns raw mouse, wheel and key events into clicks, drags, whole notches and cursor steps, and
 * paints the focus frame. PressTracker expects press, then moves, then release; moves and releases
 * without a press are ignored.
 */
#include "widgets/canvas_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

namespace cobweb {
namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int wheel_notch = 120;

}  // namespace

bool is_click(const QPoint& press, const QPoint& release) {
    return std::abs(press.x() - release.x()) <= click_slack &&
           std::abs(press.y() - release.y()) <= click_slack;
}

int WheelNotches::take(const QWheelEvent& event) {
    // Small deltas add up across calls: 50, 50 and 50 give 0, 0 and then 1 notch, with 30 left
    // over. Division truncates towards zero, so -150 gives -1 and leaves -30.
    remainder_ += event.angleDelta().y();
    const int notches = remainder_ / wheel_notch;
    remainder_ -= notches * wheel_notch;
    return notches;
}

int cursor_step(const QKeyEvent& event) {
    const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    switch (event.key()) {
        case Qt::Key_Left:
            return -step;
        case Qt::Key_Right:
            return step;
        default:
            return 0;
    }
}

void paint_focus_frame(QPainter& painter, const QWidget& canvas) {
    if (!canvas.hasFocus()) {
        return;
    }
    painter.setPen(QPen(canvas.palette().color(QPalette::Highlight), focus_frame_width));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so the inset of 1 keeps a frame up to 2 wide inside the
    // canvas.
    painter.drawRect(QRectF(canvas.rect()).adjusted(1, 1, -1, -1));
}

bool PressTracker::press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    press_ = event.position().toPoint();
    end_ = *press_;
    dragging_ = false;
    return true;
}

bool PressTracker::move(const QPoint& point) {
    if (!press_) {
        return false;
    }
    end_ = point;
    // Judged afresh on each move, so returning close to the press makes it a click again. With
    // across_only_, vertical movement does not count.
    dragging_ = !is_click(*press_, across_only_ ? QPoint(point.x(), press_->y()) : point);
    return true;
}

std::optional<PressTracker::Ended> PressTracker::release(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !press_) {
        return std::nullopt;
    }
    const Ended ended{*press_, dragging_};
    press_.reset();
    dragging_ = false;
    return ended;
}

}  // namespace cobweb
