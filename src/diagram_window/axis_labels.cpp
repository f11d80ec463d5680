/*
 * Places tick labels around the diagram's picture by measuring their text. The rate axis tries
 * ever fewer ticks until no two labels crowd each other, while the value axis limits its ticks by
 * text height alone. A caller gets the left margin from value_axis_margin first, places the
 * picture with it, and then asks for the labels. Margin and labels agree only when both are given
 * the same range, picture height, metrics and format.
 */
#include "diagram_window/axis_labels.h"

#include <QFontMetrics>
#include <algorithm>
#include <optional>

#include "text/axis_ticks.h"
#include "widgets/canvas_input.h"

namespace cobweb {
namespace {

// Room kept between a value label and its tick.
constexpr int label_edge_gap = 3;
// Room kept between the focus frame and the axis title.
constexpr int title_edge_gap = 3;

// The canvas's columns left of the value labels: the focus frame, the title and the gap after it.
int title_column_width(const QFontMetrics& metrics) {
    return focus_frame_width + title_edge_gap +
           metrics.horizontalAdvance(QString::fromLatin1(value_axis_title)) + axis_label_gap;
}

// Where along a stretch of `length` pixels the fraction falls.
int along(double fraction, int length) {
    // Truncates: fraction 0.5 of 799 gives 399, and fraction 1 gives `length` itself.
    return static_cast<int>(fraction * length);
}

std::vector<AxisTick> value_ticks(const DiagramRange& range, int rows, const QFontMetrics& metrics,
                                  const NumberFormat& format) {
    // At 600 rows and text 15 high this allows 20 ticks; a very low picture still asks for one.
    return axis_ticks(range.x_low, range.x_high, std::max(1, rows / (2 * metrics.height())),
                      format);
}

int value_at(const QRect& area, double fraction) {
    // Pixel rows grow downwards, so fraction 0 is the bottom row and 1 the top one. With top 10
    // and height 101, fraction 0.25 gives 10 + 101 - 1 - 25 = 85.
    return area.top() + area.height() - 1 - along(fraction, area.height() - 1);
}

// The labels for at most `max_ticks` ticks, or none when two of them would touch.
std::optional<std::vector<AxisLabel>> rate_labels_if_apart(const DiagramRange& range,
                                                           const QRect& area, int canvas_width,
                                                           int max_ticks,
                                                           const QFontMetrics& metrics,
                                                           const NumberFormat& format) {
    std::vector<AxisLabel> labels;
    const int top = area.bottom() + 1 + picture_frame_gap + axis_tick_length;
    for (const AxisTick& tick : axis_ticks(range.rate_low, range.rate_high, max_ticks, format)) {
        const int x = area.left() + along(tick.fraction, area.width());
        const QString text = QString::fromStdString(tick.label);
        const int width = metrics.horizontalAdvance(text);
        // The inner max keeps the upper bound from falling below 0 when the text is wider than the
        // canvas; std::clamp needs its bounds in order.
        const int left = std::clamp(x - width / 2, 0, std::max(0, canvas_width - width));
        const QRect rect(left, top, width, metrics.height());
        // right() is the last pixel covered: after a label ending at 109, the next may start at
        // 118 at the earliest, which leaves 8 pixels free.
        if (!labels.empty() && labels.back().rect.right() + axis_label_gap >= rect.left()) {
            return std::nullopt;
        }
        labels.push_back({x, text, rect});
    }
    return labels;
}

}  // namespace

std::vector<AxisLabel> rate_axis_labels(const DiagramRange& range, const QRect& area,
                                        int canvas_width, const QFontMetrics& metrics,
                                        const NumberFormat& format) {
    // The spacing the labels of the whole map need; deeper in, each try has one tick fewer.
    const int spacing = metrics.horizontalAdvance(QStringLiteral("0.0000000")) + axis_label_gap;
    // The first try that fits is returned, so it has the highest tick limit that works. The gap
    // within the spacing keeps the divisor above zero.
    for (int max_ticks = std::max(1, area.width() / spacing); max_ticks >= 1; --max_ticks) {
        if (std::optional<std::vector<AxisLabel>> labels =
                rate_labels_if_apart(range, area, canvas_width, max_ticks, metrics, format)) {
            return *labels;
        }
    }
    return {};
}

QRect value_axis_title_rect(const QRect& area, const QFontMetrics& metrics) {
    return QRect(focus_frame_width + title_edge_gap, area.top(),
                 metrics.horizontalAdvance(QString::fromLatin1(value_axis_title)),
                 metrics.height());
}

std::vector<AxisLabel> value_axis_labels(const DiagramRange& range, const QRect& area,
                                         const QFontMetrics& metrics, const NumberFormat& format) {
    std::vector<AxisLabel> labels;
    // Counts outwards from the picture: with area.left() at 60 this is 60 - 1 - 2 - 4 - 3 = 50,
    // and a label 30 wide covers 20 .. 49.
    const int right = area.left() - 1 - picture_frame_gap - axis_tick_length - label_edge_gap;
    for (const AxisTick& tick : value_ticks(range, area.height(), metrics, format)) {
        const int y = value_at(area, tick.fraction);
        const QString text = QString::fromStdString(tick.label);
        const int width = metrics.horizontalAdvance(text);
        labels.push_back(
            {y, text, QRect(right - width, y - metrics.height() / 2, width, metrics.height())});
    }
    return labels;
}

// Adds up the same distances that value_axis_labels subtracts, so at this margin the widest label
// starts just right of the title's column. A new gap in one needs the same gap in the other.
int value_axis_margin(const DiagramRange& range, int rows, const QFontMetrics& metrics,
                      const NumberFormat& format, int minimum) {
    int widest = 0;
    for (const AxisTick& tick : value_ticks(range, rows, metrics, format)) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tick.label)));
    }
    return std::max(minimum, title_column_width(metrics) + widest + label_edge_gap +
                                 axis_tick_length + 1 + picture_frame_gap);
}

}  // namespace cobweb
