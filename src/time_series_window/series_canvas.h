#pragma once
// The time series' drawing area: the picture the core rendered, pixel for pixel (its axes and
// labels among them), with the pointed step's line, the span being dragged and a frame while
// it has the keyboard focus drawn over it on the screen only. It reports what the pointer and
// the keys ask for in the picture's own pixels; what that means is the window's business.

#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "plot/palette_canvas.h"
#include "widgets/canvas_input.h"

namespace cobweb {

class SeriesCanvas : public QWidget {
public:
    struct Handlers {
        // The pointer is at this pixel of the picture; none when it left it.
        std::function<void(std::optional<QPoint> pixel)> pointed;
        // A span dragged from column x0 to x1 of the picture.
        std::function<void(int x0, int x1)> dragged;
        // Wheel notches (positive: zoom in) at column x of the picture.
        std::function<void(int notches, int x)> wheeled;
        std::function<void(int step)> cursor_moved;  // Left / Right, with Shift ten
        std::function<void()> resized;               // the picture's size changed
    };

    explicit SeriesCanvas(QWidget* parent);

    void set_handlers(Handlers handlers) { handlers_ = std::move(handlers); }
    // The picture to show (none: blank); it stays the caller's and must outlive the next call.
    void show_picture(const PaletteImage* image);
    // A line over column x of the picture from row top to row bottom; none clears it.
    struct Mark {
        int x = 0;
        int top = 0;
        int bottom = 0;
    };
    void set_mark(std::optional<Mark> mark);

    // Where the picture's top left pixel lies in the canvas.
    static QPoint picture_origin();
    // The size of the picture to render: the canvas less the focus frame's room.
    QSize picture_size() const;
    // The pixel of the picture under the pointer, if any.
    std::optional<QPoint> pixel_under_pointer() const;
    QSize sizeHint() const override;

protected:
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
    std::optional<QPoint> pixel_at(const QPoint& point) const;

    Handlers handlers_;
    const PaletteImage* image_ = nullptr;
    std::optional<Mark> mark_;
    std::optional<QPoint> pointer_;
    // Only the steps across count: the zoom is in n.
    PressTracker press_{true};
    WheelNotches wheel_;
};

}  // namespace cobweb
