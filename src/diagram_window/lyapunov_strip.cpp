#include "diagram_window/lyapunov_strip.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "diagram_window/diagram_canvas.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

constexpr int vertical_margin = 6;
constexpr int strip_height = 110;

}  // namespace

LyapunovStrip::LyapunovStrip(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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
    return QRect(left_margin_, vertical_margin,
                 std::max(1, width() - left_margin_ - diagram_right_margin),
                 std::max(1, height() - 2 * vertical_margin));
}

int LyapunovStrip::row_of(double exponent, const QRect& area) const {
    const double clamped = std::clamp(exponent, lyapunov_strip_low, lyapunov_strip_high);
    const double fraction =
        (lyapunov_strip_high - clamped) / (lyapunov_strip_high - lyapunov_strip_low);
    return area.top() + static_cast<int>(fraction * (area.height() - 1));
}

void LyapunovStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect area = curve_area();
    painter.fillRect(area, Qt::white);
    const QColor text_color = palette().color(QPalette::WindowText);
    painter.setPen(text_color);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int value = static_cast<int>(lyapunov_strip_low);
         value <= static_cast<int>(lyapunov_strip_high); ++value) {
        const int y = row_of(value, area);
        painter.drawText(QRect(0, y - metrics.height() / 2, left_margin_ - 7, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(int_text(value)));
        painter.drawLine(area.left() - 5, y, area.left() - 1, y);
    }
    painter.drawText(QRect(0, area.top(), 12, metrics.height()), Qt::AlignLeft,
                     QStringLiteral("\u03BB"));
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    painter.drawLine(area.left(), row_of(0, area), area.right(), row_of(0, area));
    if (result_ != nullptr) {
        painter.setPen(QPen(QColor(0, 70, 160), 1));
        QPainterPath curve;
        bool drawing = false;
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
    }
    painter.setPen(text_color);
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
}

}  // namespace cobweb
