/*
 * Paints the rendered diagram with its axes, marks and cursor, and turns mouse, wheel and key
 * events into columns, picture edges and fractions passed to the handlers. Setters only store
 * state and ask for a repaint; painting and hit testing both derive their geometry from
 * picture_area(), so what is drawn and what is reported agree. That rectangle depends on the
 * widget's size, the shown range and the number format, and is computed anew at each use. A mouse
 * press goes through press_, which tells a drag in progress, and the release ends as either a
 * click or a dragged rectangle.
 */
#include "diagram_window/diagram_canvas.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "diagram_window/diagram_picture.h"
#include "text/axis_ticks.h"
#include "widgets/action_menu.h"
#include "widgets/canvas_input.h"

namespace cobweb {
namespace {

constexpr int top_margin = 8;
// The white gap is counted in here, so ticks, labels and the axis title keep 36 pixels from the
// frame line down.
constexpr int bottom_margin = 36 + picture_frame_gap;
// The least picture a small window keeps: enough columns for the whole map's rate axis to be
// labelled at both ends and enough rows to read a cycle's branches.
constexpr int minimum_columns = 240;
constexpr int minimum_rows = 120;

}  // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves would arrive only while a button is held and the column under a
    // hovering pointer would go unreported.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize DiagramCanvas::minimumSizeHint() const {
    // The room the value labels take grows at deep zoom; the picture keeps its least size.
    return {left_margin() + minimum_columns + diagram_right_margin,
            top_margin + minimum_rows + bottom_margin};
}

QSize DiagramCanvas::sizeHint() const {
    return {diagram_left_margin + 800 + diagram_right_margin, top_margin + 400 + bottom_margin};
}

int DiagramCanvas::left_margin() const {
    // Clamped to one row, because a widget lower than its two margins would otherwise give a zero
    // or negative count.
    const int rows = std::max(1, height() - top_margin - bottom_margin);
    return value_axis_margin(range_, rows, fontMetrics(), number_format_, diagram_left_margin);
}

QRect DiagramCanvas::picture_area() const {
    const int left = left_margin();
    // At least one pixel each way, however small the widget, so wheelEvent can divide by the width
    // and height.
    return QRect(left, top_margin, std::max(1, width() - left - diagram_right_margin),
                 std::max(1, height() - top_margin - bottom_margin));
}

void DiagramCanvas::show_picture(const DiagramRange& range, const DiagramImage* image) {
    // Read before range_ changes, since left_margin() computes from range_; taken afterwards, the
    // two margins would be equal and the layout would not hear of a new least width.
    const int margin = left_margin();
    range_ = range;
    image_ = image;
    if (left_margin() != margin) {
        updateGeometry();  // the least width follows the labels' room
    }
    update();
}

void DiagramCanvas::set_marker_rate(double w) {
    // Stored as a rate, not a column: paint_marks looks up the column at each paint, so the marker
    // stays right when the range or the picture's width changes.
    marker_rate_ = w;
    update();
}

void DiagramCanvas::set_cursor_column(int column) {
    cursor_column_ = column;
    update();
}

void DiagramCanvas::set_period_onsets(std::vector<PeriodOnset> onsets) {
    onsets_ = std::move(onsets);
    update();
}

std::vector<DoublingMark> DiagramCanvas::doubling_marks() const {
    if (image_ == nullptr) {
        return {};
    }
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function.
    return cobweb::doubling_marks(onsets_, range_, image_->width);
}

void DiagramCanvas::set_number_format(const NumberFormat& format) {
    number_format_ = format;
    update();
}

std::vector<AxisLabel> DiagramCanvas::rate_labels() const {
    return rate_axis_labels(range_, picture_area(), width(), fontMetrics(), number_format_);
}

QRect DiagramCanvas::value_title_rect() const {
    return value_axis_title_rect(picture_area(), fontMetrics());
}

std::vector<AxisLabel> DiagramCanvas::value_labels() const {
    return value_axis_labels(range_, picture_area(), fontMetrics(), number_format_);
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = picture_area();
    // A white gap between the picture and its frame: a line on the picture's edge (x0 = 0
    // keeps every orbit at x = 0, the bottom row) is not taken for the frame.
    const QRect framed =
        area.adjusted(-picture_frame_gap, -picture_frame_gap, picture_frame_gap, picture_frame_gap);
    // Painting runs from back to front: white ground, picture, doubling marks, then the marker and
    // cursor over them, with the drag rectangle and the focus frame on top. The three steps that
    // read *image_ stay inside the null check.
    painter.fillRect(framed, Qt::white);
    if (image_ != nullptr) {
        painter.drawImage(area.topLeft(), diagram_picture(*image_));
        paint_doubling_marks(painter, area);
        paint_marks(painter, area);
    }
    paint_axes(painter, area);
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's right and
    // bottom, so only the left and top are moved. With framed covering pixels 10 to 19, the
    // adjusted rectangle starts at 9 with width 11 and its lines fall on 9 and 20, just outside
    // the white.
    painter.drawRect(framed.adjusted(-1, -1, 0, 0));
    if (press_.dragging()) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawRect(drag_rectangle());
    }
    paint_focus_frame(painter, *this);
}

void DiagramCanvas::paint_axes(QPainter& painter, const QRect& area) const {
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = painter.fontMetrics();
    // This is the row of the frame's bottom line, so the ticks grow out of the frame; frame_left
    // below is the column of its left line in the same way.
    const int below = area.bottom() + 1 + picture_frame_gap;
    for (const AxisLabel& label : rate_labels()) {
        painter.drawLine(label.at, below, label.at, below + axis_tick_length);
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop, label.text);
    }
    const int frame_left = area.left() - 1 - picture_frame_gap;
    for (const AxisLabel& label : value_labels()) {
        painter.drawLine(frame_left - axis_tick_length, label.at, frame_left, label.at);
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
    // The title sits one text height below the ends of the ticks, which leaves a line for the rate
    // labels between them.
    painter.drawText(QRect(area.left(), below + axis_tick_length + metrics.height(), area.width(),
                           metrics.height()),
                     Qt::AlignHCenter, QStringLiteral("w"));
    painter.drawText(value_axis_title_rect(area, metrics), Qt::AlignLeft,
                     QString::fromLatin1(value_axis_title));
}

void DiagramCanvas::paint_marks(QPainter& painter, const QRect& area) const {
    const int columns = image_->width;
    const int rows = image_->height;
    // Needs an image; paintEvent checks that before calling. When column_at_rate gives no column,
    // no marker is drawn.
    if (const std::optional<int> marker = column_at_rate(range_, columns, marker_rate_)) {
        const int x = area.left() + *marker;
        painter.setPen(QPen(QColor(200, 0, 0), 1));
        painter.drawLine(x, area.top(), x, area.top() + rows - 1);
    }
    // The column is tested against the current image because it may have been set for a wider one;
    // -1, the initial value, draws nothing.
    if (cursor_column_ >= 0 && cursor_column_ < columns) {
        // Solid lines on both sides of the column, through the white gap to the frame: seen
        // on white and on every grey, and the column itself stays readable between them.
        painter.setPen(QPen(diagram_cursor_color(), 1));
        const int x = area.left() + cursor_column_;
        for (const int side : {x - 1, x + 1}) {
            painter.drawLine(side, area.top() - picture_frame_gap, side,
                             area.top() + rows - 1 + picture_frame_gap);
        }
    }
}

void DiagramCanvas::paint_doubling_marks(QPainter& painter, const QRect& area) const {
    const int bottom = area.top() + image_->height - 1;
    const std::vector<DoublingMark> marks = doubling_marks();
    for (const DoublingMark& mark : marks) {
        const int x = area.left() + mark.column;
        // Dashed, so the columns under the line still show.
        painter.setPen(QPen(QColor::fromRgb(doubling_mark_colour), 1, Qt::DashLine));
        painter.drawLine(x, area.top(), x, bottom);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(palette().color(QPalette::WindowText));
    // Labels come in a second pass, after all the lines, so that no line crosses a number.
    // label.mark indexes marks, which works because doubling_label_places() builds its own list
    // from the same onsets, range and image.
    for (const DoublingLabel& label : doubling_label_places()) {
        // Both label ends are pixels inside the label, hence the + 1: left 10 and right 21 make a
        // box 12 pixels wide. The nearly opaque white fill keeps the number readable over the
        // picture.
        const QRect rect(area.left() + label.left, area.top() + 1, label.right - label.left + 1,
                         metrics.height());
        painter.fillRect(rect, QColor(255, 255, 255, 220));
        painter.drawText(rect, Qt::AlignCenter, QString::number(marks[label.mark].period));
    }
}

std::vector<DoublingLabel> DiagramCanvas::doubling_label_places() const {
    if (image_ == nullptr) {
        return {};
    }
    const std::vector<DoublingMark> marks = doubling_marks();
    std::vector<int> widths;
    for (const DoublingMark& mark : marks) {
        // One width for each mark, in the same order, with two pixels beyond the text so the white
        // box does not end right at the digits.
        widths.push_back(fontMetrics().horizontalAdvance(QString::number(mark.period)) + 2);
    }
    return doubling_labels(marks, widths, image_->width);
}

int DiagramCanvas::column_at(const QPoint& point) const {
    if (image_ == nullptr) {
        return -1;
    }
    const QRect area = picture_area();
    const int column = point.x() - area.left();
    const bool inside = point.y() >= area.top() && point.y() <= area.bottom();
    // The horizontal limit is the image's width, not the area's, as the two can differ after a
    // resize until a new picture is shown. A returned column is thus a valid index into the
    // current image.
    return inside && column >= 0 && column < image_->width ? column : -1;
}

int DiagramCanvas::column_under_pointer() const {
    // Worked out at the time of asking from the last pointer position, so the answer follows a new
    // picture or a moved left edge even when the mouse has not moved.
    return pointer_ ? column_at(*pointer_) : -1;
}

QRect DiagramCanvas::drag_rectangle() const {
    const QRect area = picture_area();
    // Call only while press_ is dragging, as pressed_at() is dereferenced untested. normalized()
    // allows a drag in any direction, and the clipping keeps the outline on the picture.
    return QRect(*press_.pressed_at(), press_.drag_end()).normalized().intersected(area);
}

void DiagramCanvas::mousePressEvent(QMouseEvent* event) {
    if (!press_.press(*event)) {
        QWidget::mousePressEvent(event);
    }
}

void DiagramCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Stored before the handler runs, so column_under_pointer() called from there already gives
    // the new position.
    pointer_ = point;
    if (QToolTip::isVisible() && picture_area().contains(point)) {
        QToolTip::hideText();  // a tip asked for over a margin does not follow onto the columns
    }
    if (press_.move(point)) {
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
    // Ending the press first means that the repaint and the handlers below find no drag in
    // progress.
    const std::optional<PressTracker::Ended> ended = press_.release(*event);
    if (!ended) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint press = ended->press;
    const QPoint release = event->position().toPoint();
    pointer_ = release;
    update();
    if (!is_click(press, release)) {
        report_drag(press, release);
    } else if (const int column = column_at(press); column >= 0 && handlers_.clicked) {
        // The column is the one under the press, so a slight slip of the hand before the release
        // does not choose a neighbour.
        handlers_.clicked(column);
    }
}

void DiagramCanvas::report_drag(const QPoint& press, const QPoint& release) const {
    const QRect area = picture_area();
    const QRect dragged = QRect(press, release).normalized().intersected(area);
    // Empty after clipping means the drag lay wholly in the margins, and nothing is reported.
    if (dragged.isEmpty() || !handlers_.dragged) {
        return;
    }
    // Picture edges: the dragged pixels' left and right edges, and their rows counted from
    // the bottom.
    const int left = dragged.left() - area.left();
    // QRect's right and bottom are the last pixels inside, so + 1 turns them into edges. With the
    // area at left 64, top 8 and 100 rows, dragging pixels 74 to 83 across and 18 to 37 down gives
    // left 10, right 20, top 100 - 10 = 90 and bottom 100 - 30 = 70: 10 columns and 20 rows.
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
    const int notches = wheel_.take(*event);
    // Accepted even when nothing zooms, so the turn does not go on to a parent widget.
    event->accept();
    if (notches == 0 || !handlers_.wheeled || !area.contains(point)) {
        return;
    }
    // Half a pixel is added to aim at the pixel's centre. In a picture 800 wide the first column
    // gives 0.5 / 800 = 0.000625; the vertical fraction is turned over because widget rows count
    // downwards, so the top of 400 rows gives 0.99875.
    const double rate_fraction = (point.x() - area.left() + 0.5) / area.width();
    const double x_fraction = 1 - (point.y() - area.top() + 0.5) / area.height();
    handlers_.wheeled(notches, rate_fraction, x_fraction);
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event) {
    const auto call = [](const std::function<void()>& handler) {
        if (handler) {
            handler();
        }
    };
    // Cursor keys are taken here even when no handler is set. Keys not handled below go to
    // QWidget, which ignores them so that a parent can use them.
    if (const int step = cursor_step(*event); step != 0) {
        if (handlers_.cursor_moved) {
            handlers_.cursor_moved(step);
        }
        return;
    }
    switch (event->key()) {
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

bool DiagramCanvas::event(QEvent* event) {
    // The help is for the margins: over the picture the pointer reads columns into the text
    // line, and a tip would cover the columns being read.
    if (event->type() == QEvent::ToolTip &&
        picture_area().contains(static_cast<QHelpEvent*>(event)->pos())) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void DiagramCanvas::contextMenuEvent(QContextMenuEvent* event) {
    // Opened by the keys, the menu is about the keyboard cursor's column, not the pointer's.
    menu_column_ = event->reason() == QContextMenuEvent::Mouse ? column_at(event->pos()) : -1;
    show_action_menu(*this, event->globalPos());
    menu_column_ = -1;
}

void DiagramCanvas::resizeEvent(QResizeEvent* event) {
    // The widget already has its new size here, so a handler that asks for picture_area() gets the
    // new columns and rows.
    QWidget::resizeEvent(event);
    if (handlers_.resized) {
        handlers_.resized();
    }
}

}  // namespace cobweb
