/*
 * Shows a borrowed picture inside a fixed border and turns pointer, wheel and key events into
 * calls on the handlers. Events arrive in canvas coordinates; frame_room is taken off before a
 * position is reported. The event methods change the stored pointer, press and mark state and ask
 * for a repaint, and paintEvent draws from that state alone. A handler may be unset, so each is
 * tested before its call.
 */
#include "time_series_window/series_canvas.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "time_series/time_series_layout.h"
#include "time_series/time_series_limits.h"
#include "time_series_window/series_picture.h"
#include "widgets/action_menu.h"
#include "widgets/canvas_input.h"

namespace cobweb {
namespace {

// The focus frame's room on each side: the picture itself stays as the core drew it.
constexpr int frame_room = focus_frame_width + 1;

}  // namespace

SeriesCanvas::SeriesCanvas(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and `pointed` would miss a
    // hovering pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Never smaller than a picture with its axes' text: below that the window would squash it
    // to a strip that says nothing.
    setMinimumSize(2 * frame_room + time_series_text_width_min,
                   2 * frame_room + time_series_text_height_min);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize SeriesCanvas::sizeHint() const {
    return {2 * frame_room + time_series_default_width,
            2 * frame_room + time_series_default_height};
}

QPoint SeriesCanvas::picture_origin() {
    return {frame_room, frame_room};
}

// The clamp keeps the size within what the core draws: a canvas with room for 9000 columns still
// asks for 8000.
QSize SeriesCanvas::picture_size() const {
    const auto fit = [](int room) {
        return std::clamp(room - 2 * frame_room, time_series_size_min, time_series_size_max);
    };
    return {fit(width()), fit(height())};
}

// Only the pointer is kept, and update() merely schedules the paint: the image is read later, at
// each repaint.
void SeriesCanvas::show_picture(const PaletteImage* image) {
    image_ = image;
    update();
}

void SeriesCanvas::set_mark(std::optional<Mark> mark) {
    mark_ = mark;
    update();
}

void SeriesCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QPoint origin(frame_room, frame_room);
    if (image_ != nullptr) {
        painter.drawImage(origin, series_picture(*image_));
    } else {
        painter.fillRect(QRect(origin, picture_size()), Qt::white);
    }
    if (mark_) {
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        painter.drawLine(origin + QPoint(mark_->x, mark_->top),
                         origin + QPoint(mark_->x, mark_->bottom));
    }
    // Both ends are canvas coordinates already, so no origin is added. A drag to the left is put
    // in order here, and the height is one less because a one-pixel outline covers one row more
    // than its rectangle's height.
    if (press_.dragging()) {
        const int left = std::min(press_.pressed_at()->x(), press_.drag_end().x());
        const int right = std::max(press_.pressed_at()->x(), press_.drag_end().x());
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawRect(QRect(left, frame_room, right - left, picture_size().height() - 1));
    }
    paint_focus_frame(painter, *this);
}

// Tested against the image's own size, not picture_size(): after a resize the two differ until a
// new picture is shown.
std::optional<QPoint> SeriesCanvas::pixel_at(const QPoint& point) const {
    if (image_ == nullptr) {
        return std::nullopt;
    }
    const QPoint pixel = point - QPoint(frame_room, frame_room);
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= image_->width ||
        pixel.y() >= image_->height) {
        return std::nullopt;
    }
    return pixel;
}

std::optional<QPoint> SeriesCanvas::pixel_under_pointer() const {
    return pointer_ ? pixel_at(*pointer_) : std::nullopt;
}

void SeriesCanvas::mousePressEvent(QMouseEvent* event) {
    if (!press_.press(*event)) {
        QWidget::mousePressEvent(event);
    }
}

void SeriesCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Kept in canvas coordinates, so that pixel_under_pointer() fits whichever image is shown when
    // it is asked.
    pointer_ = point;
    if (press_.move(point)) {
        update();
    }
    if (handlers_.pointed) {
        handlers_.pointed(pixel_at(point));
    }
}

void SeriesCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<PressTracker::Ended> ended = press_.release(*event);
    if (!ended) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Neither ordered nor clamped: a press at column 300 released at column 100 reports (300,
    // 100), and a release left of the picture gives a negative column.
    const int from = ended->press.x() - frame_room;
    const int to = event->position().toPoint().x() - frame_room;
    const bool dragged = ended->dragged;
    // Repaints even without a handler, to clear the dragged span's rectangle.
    update();
    if (dragged && handlers_.dragged) {
        handlers_.dragged(from, to);
    }
}

void SeriesCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointer_.reset();
    if (handlers_.pointed) {
        handlers_.pointed(std::nullopt);
    }
}

void SeriesCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint point = event->position().toPoint();
    pointer_ = point;
    const int notches = wheel_.take(*event);
    // Accepted even when no whole notch came or the pointer is off the picture, so that the wheel
    // does not also scroll a parent.
    event->accept();
    if (const std::optional<QPoint> pixel = pixel_at(point);
        notches != 0 && pixel && handlers_.wheeled) {
        handlers_.wheeled(notches, pixel->x());
    }
}

void SeriesCanvas::keyPressEvent(QKeyEvent* event) {
    const int step = cursor_step(*event);
    if (step == 0 || !handlers_.cursor_moved) {
        // Keys that move no cursor go to the base class, which leaves them to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    handlers_.cursor_moved(step);
}

void SeriesCanvas::contextMenuEvent(QContextMenuEvent* event) {
    show_action_menu(*this, event->globalPos());
}

void SeriesCanvas::resizeEvent(QResizeEvent* event) {
    // width() and height() are already the new ones here, so the handler may ask picture_size() at
    // once.
    QWidget::resizeEvent(event);
    if (handlers_.resized) {
        handlers_.resized();
    }
}

}  // namespace cobweb
