#pragma once
// The diagram's drawing area: the picture the core rendered, pixel for pixel, with its axes,
// the rate bar's marker, the keyboard cursor and the rectangle being dragged. It paints and
// reports what the pointer and the keys ask for; what that means is the window's business.

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include "diagram_window/diagram_computation.h"
#include "text/number_format.h"

namespace cobweb {

// Room around the picture for the tick labels; the exponent's strip below uses the same
// left and right margins, so its columns stand under the picture's.
inline constexpr int diagram_left_margin = 64;
inline constexpr int diagram_right_margin = 12;

class DiagramCanvas : public QWidget {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void(int column)> pointed;  // the pointer is over this column
        std::function<void(int column)> clicked;  // pressed and released without dragging
        // A dragged rectangle as picture edges: columns left .. right (from the left), rows
        // bottom .. top (from the bottom), each an edge between pixels.
        std::function<void(int left, int right, int bottom, int top)> dragged;
        // Wheel notches (positive: zoom in) around the pointer at these fractions of the
        // picture (rate from the left, x from the bottom).
        std::function<void(int notches, double rate_fraction, double x_fraction)> wheeled;
        std::function<void(int step)> cursor_moved;  // Left / Right, with Shift ten
        std::function<void()> cursor_chosen;         // Enter on the cursor
        std::function<void()> resized;               // the picture area changed its size
    };

    explicit DiagramCanvas(QWidget* parent);

    void set_handlers(Handlers handlers) { handlers_ = std::move(handlers); }
    // What to draw; the result stays the window's and must outlive the next call.
    void show_result(const DiagramResult* result);
    void set_marker_rate(double w);
    void set_cursor_column(int column);
    void set_number_format(const NumberFormat& format);

    // Where the picture goes, in the canvas; its size is the columns and rows to compute.
    QRect picture_area() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paint_axes(QPainter& painter, const QRect& area) const;
    void paint_marks(QPainter& painter, const QRect& area) const;
    int column_at(const QPoint& point) const;
    QRect drag_rectangle() const;

    Handlers handlers_;
    const DiagramResult* result_ = nullptr;
    double marker_rate_ = -1;
    int cursor_column_ = -1;
    NumberFormat number_format_;
    std::optional<QPoint> press_;
    QPoint drag_end_;
    bool dragging_ = false;
    int wheel_remainder_ = 0;
};

// Whether a press and release this far apart are a click rather than a drag.
bool is_click(const QPoint& press, const QPoint& release);

}  // namespace cobweb
