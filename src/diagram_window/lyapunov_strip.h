#pragma once
// The strip under the diagram: each column's Lyapunov exponent as a curve, with the zero line
// that parts stable cycles (below) from chaos (above). Its columns stand under the picture's;
// its rows and colours are the core's (orbit/exponent_strip.h), which the page draws by too.

#include <QColor>
#include <QWidget>

#include "diagram_window/diagram_canvas.h"
#include "diagram_window/diagram_computation.h"
#include "orbit/exponent_strip.h"

class QPainter;

namespace cobweb {

// The mark at the strip's edge over a column whose exponent lies beyond the strip.
inline QColor lyapunov_strip_clipped_color() {
    return QColor::fromRgb(lyapunov_clipped_colour);
}

class LyapunovStrip : public QWidget {
public:
    explicit LyapunovStrip(QWidget* parent);

    void show_result(const DiagramResult* result);
    // The room left of the curve: the diagram's, so that the columns stand under its own.
    void set_left_margin(int margin);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect curve_area() const;
    int row_of(double exponent, const QRect& area) const;
    void paint_curve(QPainter& painter, const QRect& area) const;
    void paint_clip_marks(QPainter& painter, const QRect& area) const;

    const DiagramResult* result_ = nullptr;
    int left_margin_ = diagram_left_margin;
};

}  // namespace cobweb
