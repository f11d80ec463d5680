/*
 * Paints one Lyapunov exponent per column as a curve that lines up with the diagram above it. The
 * setters only store a borrowed result and a left margin and ask for a repaint; paintEvent() then
 * rebuilds the picture from those two and the widget's size. It takes one area from curve_area()
 * and hands it to each step, so labels, zero line, curve and edge marks share the same rows. The
 * result must stay alive until show_result() replaces it or passes null.
 */
#include "diagram_window/lyapunov_strip.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "diagram_window/diagram_canvas.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

constexpr int vertical_margin = 6;
constexpr int strip_height = lyapunov_strip_rows + 2 * vertical_margin;
// A small window takes its room from the strip before the diagram: down to this height,
// where the labels that would touch are left out.
constexpr int least_strip_height = 48;
}  // namespace

LyapunovStrip::LyapunovStrip(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(least_strip_height);
    // Maximum makes the hint's height the upper limit, so spare height is left to the diagram,
    // while the strip may shrink to its minimum, where the curve keeps 48 - 2 * 6 = 36 rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

QSize LyapunovStrip::sizeHint() const {
    return {diagram_left_margin + 800 + diagram_right_margin, strip_height};
}

void LyapunovStrip::show_result(const DiagramResult* result) {
    result_ = result;
    update();
}

void LyapunovStrip::set_left_margin(int margin) {
    left_margin_ = margin;
    update();
}

QRect LyapunovStrip::curve_area() const {
    // At least one column and one row remain however small the widget gets, so the row mapping is
    // never handed an empty or negative height.
    return QRect(left_margin_, vertical_margin,
                 std::max(1, width() - left_margin_ - diagram_right_margin),
                 std::max(1, height() - 2 * vertical_margin));
}

int LyapunovStrip::row_of(double exponent, const QRect& area) const {
    return lyapunov_strip_row(exponent, area.top(), area.height());
}

void LyapunovStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = curve_area();
    painter.fillRect(area, QColor::fromRgb(lyapunov_strip_background));
    const QColor text_color = palette().color(QPalette::WindowText);
    painter.setPen(text_color);
    const QFontMetrics metrics = painter.fontMetrics();
    int last_label = -metrics.height();
    for (int value = static_cast<int>(lyapunov_strip_high);
         value >= static_cast<int>(lyapunov_strip_low); --value) {
        const int y = row_of(value, area);
        if (y - last_label < metrics.height()) {
            continue;  // a low strip labels every other value
        }
        // Only a drawn label moves this: with text 14 pixels high and rows at 6, 16 and 26, the
        // label at 16 is skipped and 26 is measured from 6, so it is drawn.
        last_label = y;
        painter.drawText(QRect(0, y - metrics.height() / 2, left_margin_ - 7, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(int_text(value)));
        painter.drawLine(area.left() - 5, y, area.left() - 1, y);
    }
    painter.drawText(QRect(0, area.top(), 12, metrics.height()), Qt::AlignLeft,
                     QStringLiteral("\u03BB"));
    painter.setPen(QPen(QColor::fromRgb(lyapunov_zero_line_colour), 1, Qt::DashLine));
    painter.drawLine(area.left(), row_of(0, area), area.right(), row_of(0, area));
    if (result_ != nullptr) {
        paint_curve(painter, area);
    }
    painter.setPen(text_color);
    // The outline falls one pixel outside the area on each side: for columns at x = 50 to 849 it
    // stands at 49 and 850, so it covers no part of the curve.
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
}

void LyapunovStrip::paint_curve(QPainter& painter, const QRect& area) const {
    painter.setPen(QPen(QColor::fromRgb(lyapunov_curve_colour), 1));
    QPainterPath curve;
    bool drawing = false;
    // After a resize the result may still have another number of columns than the area has pixels;
    // the smaller one keeps the index inside the result and the curve inside the strip.
    const int columns = std::min<int>(area.width(), static_cast<int>(result_->columns.size()));
    for (int column = 0; column < columns; ++column) {
        const Orbit& orbit = result_->columns[static_cast<std::size_t>(column)];
        if (!orbit.shows_values) {
            drawing = false;  // no exponent: the curve breaks
            continue;
        }
        const QPointF point(area.left() + column, row_of(orbit.lyapunov, area));
        if (drawing) {
            curve.lineTo(point);
        } else {
            curve.moveTo(point);
            drawing = true;
        }
    }
    painter.drawPath(curve);
    // Painted last, so that the marks lie over the curve where it runs along the edge.
    paint_clip_marks(painter, area);
}

void LyapunovStrip::paint_clip_marks(QPainter& painter, const QRect& area) const {
    // An exponent beyond the strip is drawn on its edge; a mark there says the curve goes on
    // (up to chaos stronger than the strip shows, down to a superstable cycle's -infinity).
    const int columns = std::min<int>(area.width(), static_cast<int>(result_->columns.size()));
    for (int column = 0; column < columns; ++column) {
        const Orbit& orbit = result_->columns[static_cast<std::size_t>(column)];
        if (!orbit.shows_values || !is_clipped_exponent(orbit.lyapunov)) {
            continue;
        }
        const int top = lyapunov_clip_mark_top(orbit.lyapunov, area.top(), area.height());
        painter.fillRect(area.left() + column, top, 1, lyapunov_clip_mark_rows,
                         lyapunov_strip_clipped_color());
    }
}

}  // namespace cobweb
