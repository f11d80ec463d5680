#pragma once
// The diagram's drawing area: the picture the core rendered, pixel for pixel, with its axes,
// the rate bar's marker, the keyboard cursor, the rectangle being dragged and a frame while it
// has the keyboard focus. It paints and reports what the pointer and the keys ask for; what
// that means is the window's business.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "diagram_marks/cascade_marks.h"
#include "diagram_window/axis_labels.h"
#include "orbit/diagram_image.h"
#include "orbit/diagram_range.h"
#include "text/number_format.h"
#include "widgets/canvas_input.h"

namespace cobweb {

// The least room left of the picture for the value labels, and the room right of it; the
// exponent's strip below uses the canvas's margins, so its columns stand under the picture's.
inline constexpr int diagram_left_margin = 64;
inline constexpr int diagram_right_margin = 12;

// The keyboard cursor's colour: a strong blue, seen on the picture's white and on its greys.
inline QColor diagram_cursor_color() {
    return {0, 110, 255};
}

class DiagramCanvas : public QWidget {
    Q_OBJECT

public:
    struct Handlers {
        // The pointer is over this column of the picture; -1 when it left the picture.
        std::function<void(int column)> pointed;
        std::function<void(int column)> clicked;  // pressed and released without dragging
        // A dragged rectangle as picture edges: columns left .. right (from the left), rows
        // bottom .. top (from the bottom), each an edge between pixels.
        std::function<void(int left, int right, int bottom, int top)> dragged;
        // Wheel notches (positive: zoom in) around the pointer at these fractions of the
        // picture (rate from the left, x from the bottom).
        std::function<void(int notches, double rate_fraction, double x_fraction)> wheeled;
        std::function<void(int step)> cursor_moved;  // Left / Right, with Shift ten
        std::function<void()> cursor_chosen;         // Enter on the cursor
        std::function<void()> back_pressed;          // Backspace with Zoom Back unavailable
        std::function<void()> home_pressed;          // Home with Whole Map unavailable
        std::function<void()> resized;               // the picture area changed its size
    };

    explicit DiagramCanvas(QWidget* parent);

    void set_handlers(Handlers handlers) { handlers_ = std::move(handlers); }
    // The range the axes show and the picture drawn over it (none: a blank one). The image
    // stays the caller's and must outlive the next call.
    void show_picture(const DiagramRange& range, const DiagramImage* image);
    void set_marker_rate(double w);
    void set_cursor_column(int column);
    // The rates where a period begins, marked where they fall in the shown picture; none to
    // mark nothing.
    void set_period_onsets(std::vector<PeriodOnset> onsets);
    void set_number_format(const NumberFormat& format);

    const DiagramRange& axes_range() const { return range_; }
    // Where the picture goes, in the canvas; its size is the columns and rows to compute. Its
    // left edge moves right where the value labels of the axes' range need the room.
    QRect picture_area() const;
    // The picture's column under the pointer, or -1.
    int column_under_pointer() const;
    // While the menu opened by the pointer is shown: the column it was opened over, or -1.
    // The pointer leaves the canvas for the menu, yet its entries are about that column.
    int menu_column() const { return menu_column_; }
    // The labels as they are written, for whoever checks the layout.
    std::vector<AxisLabel> rate_labels() const;
    std::vector<AxisLabel> value_labels() const;
    // Where the value axis's title "x" is written.
    QRect value_title_rect() const;
    // The marked onsets' columns in the shown picture; none without a picture.
    std::vector<DoublingMark> doubling_marks() const;
    // The labels that stand beside those marks, in picture columns.
    std::vector<DoublingLabel> doubling_label_places() const;
    QSize sizeHint() const override;
    // The least canvas that keeps a readable picture beside the labels the range needs.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int left_margin() const;
    void paint_axes(QPainter& painter, const QRect& area) const;
    void paint_marks(QPainter& painter, const QRect& area) const;
    void paint_doubling_marks(QPainter& painter, const QRect& area) const;
    int column_at(const QPoint& point) const;
    QRect drag_rectangle() const;
    void report_drag(const QPoint& press, const QPoint& release) const;

    Handlers handlers_;
    DiagramRange range_ = whole_map();
    const DiagramImage* image_ = nullptr;
    double marker_rate_ = -1;
    int cursor_column_ = -1;
    std::vector<PeriodOnset> onsets_;
    NumberFormat number_format_;
    std::optional<QPoint> pointer_;
    PressTracker press_;
    int menu_column_ = -1;
    WheelNotches wheel_;
};

}  // namespace cobweb
