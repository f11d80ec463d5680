#include "diagram_window/diagram_canvas.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "diagram_window/diagram_picture.h"
#include "text/axis_ticks.h"

namespace cobweb {
namespace {

constexpr int top_margin = 8;
constexpr int bottom_margin = 36;
// A press and release within this many pixels each way are a click: hands shake.
constexpr int click_slack = 3;
constexpr int wheel_notch = 120;
constexpr int focus_frame_width = 2;

}  // namespace

bool is_click(const QPoint& press, const QPoint& release) {
    return std::abs(press.x() - release.x()) <= click_slack &&
           std::abs(press.y() - release.y()) <= click_slack;
}

DiagramCanvas::DiagramCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(diagram_left_margin + diagram_right_margin + 40,
                   top_margin + bottom_margin + 40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize DiagramCanvas::sizeHint() const {
    return {diagram_left_margin + 800 + diagram_right_margin, top_margin + 400 + bottom_margin};
}

int DiagramCanvas::left_margin() const {
    const int rows = std::max(1, height() - top_margin - bottom_margin);
    return value_axis_margin(range_, rows, fontMetrics(), number_format_, diagram_left_margin);
}

QRect DiagramCanvas::picture_area() const {
    const int left = left_margin();
    return QRect(left, top_margin, std::max(1, width() - left - diagram_right_margin),
                 std::max(1, height() - top_margin - bottom_margin));
}

void DiagramCanvas::show_picture(const DiagramRange& range, const DiagramImage* image) {
    range_ = range;
    image_ = image;
    update();
}

void DiagramCanvas::set_marker_rate(double w) {
    marker_rate_ = w;
    update();
}

void DiagramCanvas::set_cursor_column(int column) {
    cursor_column_ = column;
    update();
}

void DiagramCanvas::set_number_format(const NumberFormat& format) {
    number_format_ = format;
    update();
}

std::vector<AxisLabel> DiagramCanvas::rate_labels() const {
    return rate_axis_labels(range_, picture_area(), width(), fontMetrics(), number_format_);
}

std::vector<AxisLabel> DiagramCanvas::value_labels() const {
    return value_axis_labels(range_, picture_area(), fontMetrics(), number_format_);
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = picture_area();
    painter.fillRect(area, Qt::white);
    if (image_ != nullptr) {
        painter.drawImage(area.topLeft(), diagram_picture(*image_));
        paint_marks(painter, area);
    }
    paint_axes(painter, area);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    if (dragging_) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawRect(drag_rectangle());
    }
    if (hasFocus()) {
        paint_focus_frame(painter);
    }
}

void DiagramCanvas::paint_focus_frame(QPainter& painter) const {
    // Around the whole canvas, in the margins: the picture stays as the core drew it.
    painter.setPen(QPen(palette().color(QPalette::Highlight), focus_frame_width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void DiagramCanvas::paint_axes(QPainter& painter, const QRect& area) const {
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = painter.fontMetrics();
    const int below = area.bottom() + 1;
    for (const AxisLabel& label : rate_labels()) {
        painter.drawLine(label.at, below, label.at, below + axis_tick_length);
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop, label.text);
    }
    for (const AxisLabel& label : value_labels()) {
        painter.drawLine(area.left() - 1 - axis_tick_length, label.at, area.left() - 1, label.at);
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
    painter.drawText(QRect(area.left(), below + axis_tick_length + metrics.height(), area.width(),
                           metrics.height()),
                     Qt::AlignHCenter, QStringLiteral("w"));
    painter.drawText(QRect(focus_frame_width, area.top(), 12, metrics.height()), Qt::AlignLeft,
                     QStringLiteral("x"));
}

void DiagramCanvas::paint_marks(QPainter& painter, const QRect& area) const {
    const int columns = image_->width;
    const int rows = image_->height;
    if (const std::optional<int> marker = column_at_rate(range_, columns, marker_rate_)) {
        const int x = area.left() + *marker;
        painter.setPen(QPen(QColor(200, 0, 0), 1));
        painter.drawLine(x, area.top(), x, area.top() + rows - 1);
    }
    if (cursor_column_ >= 0 && cursor_column_ < columns) {
        const int x = area.left() + cursor_column_;
        painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DotLine));
        painter.drawLine(x, area.top(), x, area.top() + rows - 1);
    }
}

int DiagramCanvas::column_at(const QPoint& point) const {
    if (image_ == nullptr) {
        return -1;
    }
    const QRect area = picture_area();
    const int column = point.x() - area.left();
    const bool inside = point.y() >= area.top() && point.y() <= area.bottom();
    return inside && column >= 0 && column < image_->width ? column : -1;
}

int DiagramCanvas::column_under_pointer() const {
    return pointer_ ? column_at(*pointer_) : -1;
}

QRect DiagramCanvas::drag_rectangle() const {
    const QRect area = picture_area();
    return QRect(*press_, drag_end_).normalized().intersected(area);
}

void DiagramCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    press_ = event->position().toPoint();
    drag_end_ = *press_;
    dragging_ = false;
}

void DiagramCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    pointer_ = point;
    if (press_) {
        drag_end_ = point;
        dragging_ = !is_click(*press_, point);
        update();
    }
    if (handlers_.pointed) {
        handlers_.pointed(column_at(point));
    }
}

void DiagramCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointer_.reset();
    if (handlers_.pointed) {
        handlers_.pointed(-1);
    }
}

void DiagramCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !press_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint press = *press_;
    const QPoint release = event->position().toPoint();
    pointer_ = release;
    press_.reset();
    dragging_ = false;
    update();
    if (!is_click(press, release)) {
        report_drag(press, release);
    } else if (const int column = column_at(press); column >= 0 && handlers_.clicked) {
        handlers_.clicked(column);
    }
}

void DiagramCanvas::report_drag(const QPoint& press, const QPoint& release) const {
    const QRect area = picture_area();
    const QRect dragged = QRect(press, release).normalized().intersected(area);
    if (dragged.isEmpty() || !handlers_.dragged) {
        return;
    }
    // Picture edges: the dragged pixels' left and right edges, and their rows counted from
    // the bottom.
    const int left = dragged.left() - area.left();
    const int right = dragged.right() - area.left() + 1;
    const int rows = image_ != nullptr ? image_->height : area.height();
    const int top = rows - (dragged.top() - area.top());
    const int bottom = rows - (dragged.bottom() - area.top() + 1);
    handlers_.dragged(left, right, bottom, top);
}

void DiagramCanvas::wheelEvent(QWheelEvent* event) {
    const QRect area = picture_area();
    const QPoint point = event->position().toPoint();
    pointer_ = point;
    wheel_remainder_ += event->angleDelta().y();
    const int notches = wheel_remainder_ / wheel_notch;
    wheel_remainder_ -= notches * wheel_notch;
    event->accept();
    if (notches == 0 || !handlers_.wheeled || !area.contains(point)) {
        return;
    }
    const double rate_fraction = (point.x() - area.left() + 0.5) / area.width();
    const double x_fraction = 1 - (point.y() - area.top() + 0.5) / area.height();
    handlers_.wheeled(notches, rate_fraction, x_fraction);
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    const auto call = [](const std::function<void()>& handler) {
        if (handler) {
            handler();
        }
    };
    const auto move = [this](int by) {
        if (handlers_.cursor_moved) {
            handlers_.cursor_moved(by);
        }
    };
    switch (event->key()) {
        case Qt::Key_Left:
            move(-step);
            return;
        case Qt::Key_Right:
            move(step);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            call(handlers_.cursor_chosen);
            return;
        // Reached only while the zoom actions, which own these keys, are disabled.
        case Qt::Key_Backspace:
            call(handlers_.back_pressed);
            return;
        case Qt::Key_Home:
            call(handlers_.home_pressed);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void DiagramCanvas::contextMenuEvent(QContextMenuEvent* event) {
    // A menu of the canvas's actions that shows their tool tips: a disabled entry says why.
    QMenu menu(this);
    menu.addActions(actions());
    menu.setToolTipsVisible(true);
    menu.exec(event->globalPos());
}

void DiagramCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (handlers_.resized) {
        handlers_.resized();
    }
}

}  // namespace cobweb
