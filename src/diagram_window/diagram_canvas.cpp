#include "diagram_window/diagram_canvas.h"

#include <QKeyEvent>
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
constexpr int tick_length = 4;
// A press and release within this many pixels each way are a click: hands shake.
constexpr int click_slack = 3;
constexpr int wheel_notch = 120;

// Where along a stretch of `length` pixels the fraction falls.
int along(double fraction, int length) {
    return static_cast<int>(fraction * length);
}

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

QRect DiagramCanvas::picture_area() const {
    return QRect(diagram_left_margin, top_margin,
                 std::max(1, width() - diagram_left_margin - diagram_right_margin),
                 std::max(1, height() - top_margin - bottom_margin));
}

void DiagramCanvas::show_result(const DiagramResult* result) {
    result_ = result;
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

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = picture_area();
    painter.fillRect(area, Qt::white);
    if (result_ != nullptr) {
        painter.drawImage(area.topLeft(), diagram_picture(result_->image));
        paint_axes(painter, area);
        paint_marks(painter, area);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    if (dragging_) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawRect(drag_rectangle());
    }
}

void DiagramCanvas::paint_axes(QPainter& painter, const QRect& area) const {
    const DiagramRange& range = result_->job.range;
    const int columns = result_->image.width;
    const int rows = result_->image.height;
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = painter.fontMetrics();
    const int label_width = metrics.horizontalAdvance(QStringLiteral("0.0000000")) + 8;
    for (const AxisTick& tick : axis_ticks(range.rate_low, range.rate_high,
                                           std::max(1, columns / label_width), number_format_)) {
        const int x = area.left() + along(tick.fraction, columns);
        const QString label = QString::fromStdString(tick.label);
        painter.drawLine(x, area.top() + rows, x, area.top() + rows + tick_length);
        painter.drawText(QRect(x - label_width, area.top() + rows + tick_length, 2 * label_width,
                               metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    const int label_height = 2 * metrics.height();
    for (const AxisTick& tick :
         axis_ticks(range.x_low, range.x_high, std::max(1, rows / label_height), number_format_)) {
        const int y = area.top() + rows - 1 - along(tick.fraction, rows - 1);
        painter.drawLine(area.left() - 1 - tick_length, y, area.left() - 1, y);
        painter.drawText(QRect(0, y - metrics.height() / 2, diagram_left_margin - tick_length - 3,
                               metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(tick.label));
    }
    painter.drawText(QRect(area.left(), area.top() + rows + tick_length + metrics.height(), columns,
                           metrics.height()),
                     Qt::AlignHCenter, QStringLiteral("w"));
    painter.drawText(QRect(0, area.top(), 12, metrics.height()), Qt::AlignLeft,
                     QStringLiteral("x"));
}

void DiagramCanvas::paint_marks(QPainter& painter, const QRect& area) const {
    const DiagramRange& range = result_->job.range;
    const int columns = result_->image.width;
    const int rows = result_->image.height;
    if (marker_rate_ >= range.rate_low && marker_rate_ <= range.rate_high) {
        const double fraction =
            (marker_rate_ - range.rate_low) / (range.rate_high - range.rate_low);
        const int x = area.left() + std::min(columns - 1, along(fraction, columns));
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
    if (result_ == nullptr) {
        return -1;
    }
    const int column = point.x() - picture_area().left();
    return column >= 0 && column < result_->image.width ? column : -1;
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
    if (press_) {
        drag_end_ = point;
        dragging_ = !is_click(*press_, point);
        update();
    }
    if (const int column = column_at(point); column >= 0 && handlers_.pointed) {
        handlers_.pointed(column);
    }
}

void DiagramCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !press_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint press = *press_;
    const QPoint release = event->position().toPoint();
    press_.reset();
    dragging_ = false;
    update();
    if (is_click(press, release)) {
        if (const int column = column_at(press); column >= 0 && handlers_.clicked) {
            handlers_.clicked(column);
        }
        return;
    }
    const QRect area = picture_area();
    const QRect dragged = QRect(press, release).normalized().intersected(area);
    if (dragged.isEmpty() || !handlers_.dragged) {
        return;
    }
    // Picture edges: the dragged pixels' left and right edges, and their rows counted from
    // the bottom.
    const int left = dragged.left() - area.left();
    const int right = dragged.right() - area.left() + 1;
    const int rows = result_ != nullptr ? result_->image.height : area.height();
    const int top = rows - (dragged.top() - area.top());
    const int bottom = rows - (dragged.bottom() - area.top() + 1);
    handlers_.dragged(left, right, bottom, top);
}

void DiagramCanvas::wheelEvent(QWheelEvent* event) {
    const QRect area = picture_area();
    const QPoint point = event->position().toPoint();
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
    switch (event->key()) {
        case Qt::Key_Left:
            if (handlers_.cursor_moved)
                handlers_.cursor_moved(-step);
            return;
        case Qt::Key_Right:
            if (handlers_.cursor_moved)
                handlers_.cursor_moved(step);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (handlers_.cursor_chosen)
                handlers_.cursor_chosen();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace cobweb

namespace cobweb {

void DiagramCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (handlers_.resized) {
        handlers_.resized();
    }
}

}  // namespace cobweb
