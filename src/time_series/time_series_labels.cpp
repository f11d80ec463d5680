#include "time_series/time_series_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/pixel_font.h"
#include "text/axis_ticks.h"
#include "text/number_text.h"
#include "time_series/time_series_image.h"

namespace cobweb {
namespace {

// One picture's text settings: the glyph scale and the sizes that follow from it.
struct TextMetrics {
    int scale;
    int tick() const { return 3 * scale; }
    int height() const { return glyph_height * scale; }
    int gap() const { return 2 * scale; }
};

// Ticks left of `area` at the rows `row_of` gives, labelled to their left.
template <typename RowOf>
void vertical_axis(PaletteCanvas& canvas, const PixelRect& area, const std::vector<AxisTick>& ticks,
                   double low, double high, const RowOf& row_of, const TextMetrics& text) {
    for (const AxisTick& tick : ticks) {
        const int row = row_of(low + tick.fraction * (high - low));
        const int edge = area.left - 1;
        canvas.line(edge - text.tick(), row, edge - 1, row, ts_ink);
        const int right = edge - text.tick() - text.gap();
        draw_text(canvas, right - text_width(tick.label, text.scale), row - text.height() / 2,
                  tick.label, ts_ink, text.scale);
    }
}

int max_ticks(int length, int spacing) {
    return std::max(1, length / spacing);
}

void value_axis(PaletteCanvas& canvas, const TimeSeriesPicture& picture, const TextMetrics& text,
                const NumberFormat& format) {
    const PixelRect& area = picture.layout.series;
    const ValueRows rows(area, picture.value_top);
    const auto ticks =
        axis_ticks(0, picture.value_top, max_ticks(area.height, 4 * text.height()), format);
    vertical_axis(
        canvas, area, ticks, 0, picture.value_top,
        [&rows](double value) { return rows.row_of(value); }, text);
}

void distance_axis_labels(PaletteCanvas& canvas, const TimeSeriesPicture& picture,
                          const TextMetrics& text, const NumberFormat& format) {
    const PixelRect& area = *picture.layout.distance_strip;
    const DistanceAxis& axis = picture.distances;
    const DistanceRows rows(area, axis);
    // Whole powers of ten only: at most one tick per unit.
    const int most =
        std::min(max_ticks(area.height, 3 * text.height()), static_cast<int>(axis.high - axis.low));
    const auto ticks = axis_ticks(axis.low, axis.high, most, format);
    vertical_axis(
        canvas, area, ticks, axis.low, axis.high,
        [&rows](double y) { return rows.row_of_log(std::round(y)); }, text);
    // Clear of the top tick's number beside the frame, on a patch of background: at many steps
    // the curve fills the strip's top rows, and ink on ink cannot be read.
    const std::string name = "log10 |x - x'|";
    const int left = area.left + 2 * glyph_advance * text.scale;
    const int top = area.top + text.gap();
    canvas.fill({left - text.scale, top - text.scale, text_width(name, text.scale) + 2 * text.scale,
                 text.height() + 2 * text.scale},
                ts_background);
    draw_text(canvas, left, top, name, ts_ink, text.scale);
}

// Tick marks below each part that shares the step axis, and the numbers below the lowest.
void step_axis(PaletteCanvas& canvas, const TimeSeriesPicture& picture, const TextMetrics& text,
               const NumberFormat& format) {
    const StepRange& steps = picture.steps;
    const PixelRect& lowest =
        picture.layout.distance_strip ? *picture.layout.distance_strip : picture.layout.series;
    const std::int64_t span = steps.last - steps.first;
    if (span <= 0) {
        return;
    }
    const int character = glyph_advance * text.scale;
    // Whole steps only: at most one tick per step.
    const int most =
        static_cast<int>(std::min<std::int64_t>(max_ticks(lowest.width, 12 * character), span));
    const StepColumns columns(lowest, steps);
    const int top = lowest.bottom() + 2 + text.tick() + text.gap();
    const int name_left = lowest.right() + 2 + text.gap();
    // The last label ends a space before the axis' name, which would otherwise read as its
    // last digit ("100n").
    const int labels_end = name_left - character;
    for (const AxisTick& tick : axis_ticks(static_cast<double>(steps.first),
                                           static_cast<double>(steps.last), most, format)) {
        const auto step = steps.first + std::llround(tick.fraction * static_cast<double>(span));
        const int column = columns.column_of(step);
        for (const PixelRect* area : {&picture.layout.series, &lowest}) {
            const int edge = area->bottom() + 1;
            canvas.column_span(column, edge + 1, edge + text.tick(), ts_ink);
        }
        // Centred on its tick, but never up to the axis' name.
        const int width = text_width(tick.label, text.scale);
        const int left = std::min(column - width / 2, labels_end - width);
        draw_text(canvas, left, top, tick.label, ts_ink, text.scale);
    }
    draw_text(canvas, name_left, top, "n", ts_ink, text.scale);
}

void histogram_caption(PaletteCanvas& canvas, const PixelRect& area, const TextMetrics& text) {
    draw_text(canvas, area.left, area.bottom() + 2 + text.gap(), "visits", ts_ink, text.scale);
}

// A colour sample, unless it is the background's, and a name, left to right from `left`;
// gives where the next entry starts.
int legend_entry(PaletteCanvas& canvas, int left, int top, const std::string& name,
                 std::uint8_t colour, const TextMetrics& text) {
    const int character = glyph_advance * text.scale;
    if (colour != ts_background) {
        canvas.fill({left, top + text.height() / 2, 2 * character, text.scale}, colour);
        left += 3 * character;
    }
    draw_text(canvas, left, top, name, ts_ink, text.scale);
    return left + text_width(name, text.scale) + 3 * character;
}

void legend(PaletteCanvas& canvas, const TimeSeries& series, const TimeSeriesPicture& picture,
            const TextMetrics& text, const NumberFormat& format) {
    const PixelRect& area = picture.layout.series;
    const int top = area.top - 1 - text.gap() - text.height() - text.gap();
    int left = legend_entry(canvas, area.left, top, "x", ts_first_orbit, text);
    if (series.has_offset()) {
        left = legend_entry(canvas, left, top, "x'", ts_second_orbit, text);
    }
    if (std::isfinite(series.lyapunov)) {
        const std::string exponent = "lyapunov " + fixed_text(series.lyapunov, 18, 4, format);
        const bool line_drawn = series.has_offset() && picture.layout.distance_strip;
        left = legend_entry(canvas, left, top, exponent, line_drawn ? ts_reference : ts_background,
                            text);
    }
    // Values below the axis lie on its bottom row; this says where they went.
    if (series.stopped_early()) {
        // At most a million steps: the step fits the number text's integers.
        const auto step = static_cast<std::int32_t>(series.last_step());
        legend_entry(canvas, left, top, "x is -inf from n = " + int_text(step), ts_background,
                     text);
    }
}

}  // namespace

void draw_labels(PaletteCanvas& canvas, const TimeSeries& series, const TimeSeriesPicture& picture,
                 const NumberFormat& format) {
    const TextMetrics text{picture.layout.text_scale};
    value_axis(canvas, picture, text, format);
    step_axis(canvas, picture, text, format);
    if (picture.layout.distance_strip) {
        distance_axis_labels(canvas, picture, text, format);
    }
    if (picture.layout.histogram) {
        histogram_caption(canvas, *picture.layout.histogram, text);
    }
    legend(canvas, series, picture, text, format);
}

}  // namespace cobweb
