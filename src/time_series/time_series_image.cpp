/*
 * Renders a computed series as a palette picture: the orbits, then a histogram and a distance
 * strip where the layout has room for them, then the labels. render_time_series checks the
 * request, stores the layout and axis ranges in the picture, and passes one canvas from panel to
 * panel. Later drawing covers earlier drawing, so the order of calls decides which curve stays
 * visible where two meet. The pixels move from the canvas into the picture at the very end.
 */
#include "time_series/time_series_image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "time_series/series_curve.h"
#include "time_series/time_series_labels.h"
#include "time_series/value_histogram.h"

namespace cobweb {
namespace {

void check_picture_request(const TimeSeries& series, const StepRange& steps, int width,
                           int height) {
    // An empty series is refused too, since its last step is -1.
    const bool steps_inside = 0 <= steps.first && steps.last <= series.last_step() &&
                              (steps.first < steps.last || series.last_step() == 0);
    if (!steps_inside) {
        throw std::invalid_argument("the steps shown lie outside the series");
    }
    for (const int size : {width, height}) {
        if (size < time_series_size_min || size > time_series_size_max) {
            throw std::invalid_argument("the picture's size lies outside its bounds");
        }
    }
}

void draw_orbits(PaletteCanvas& canvas, const TimeSeries& series, const StepColumns& columns,
                 const ValueRows& rows) {
    // Only NaN breaks an orbit; an infinite value is still a point and is drawn on an edge row.
    const auto shown = [](double value) { return !std::isnan(value); };
    const auto row_of = [&rows](double value) { return rows.row_of(value); };
    // The second orbit goes first, so that the first one lies on top where the two coincide.
    if (series.has_offset()) {
        draw_series_curve(canvas, series.offset_values, columns, {shown, row_of, ts_second_orbit});
    }
    draw_series_curve(canvas, series.values, columns, {shown, row_of, ts_first_orbit});
}

void draw_histogram(PaletteCanvas& canvas, const TimeSeries& series, const PixelRect& area,
                    double top) {
    // Counts the values of the whole series, not only those of the steps shown, with one band for
    // each row of the area.
    const std::vector<std::int64_t> counts = value_histogram(series.values, top, area.height);
    const std::int64_t most = *std::max_element(counts.begin(), counts.end());
    // Happens when no value falls in a band; the division below needs a count above 0.
    if (most == 0) {
        return;
    }
    for (int band = 0; band < area.height; ++band) {
        // Every visited band shows at least one pixel; the most visited spans the area.
        const std::int64_t count = counts[static_cast<std::size_t>(band)];
        // Division rounded up. With a width of 100 and `most` at 300, a count of 1 gives 399 / 300
        // = 1 pixel, 0 gives 299 / 300 = 0, and 300 gives the full 100.
        const auto length = static_cast<int>((count * area.width + most - 1) / most);
        canvas.fill({area.left, area.top + band, length, 1}, ts_histogram);
    }
}

// The line log10 d_0 + n * lyapunov / ln 10 over the steps shown, where it lies in the strip.
void draw_reference_line(PaletteCanvas& canvas, const TimeSeries& series,
                         const StepColumns& columns, const DistanceAxis& axis,
                         const DistanceRows& rows) {
    const std::optional<ReferenceLine> line = reference_line(series);
    if (!line) {
        return;
    }
    const double slope = line->slope;
    const double start = line->start;
    double first = static_cast<double>(columns.steps().first);
    double last = static_cast<double>(columns.steps().last);
    // Solves start + slope * n for the steps where the line meets the bottom and the top of the
    // strip, and keeps the part between them. From -12 with slope 0.3 on the axis -16 .. 0 these
    // are -13.3 and 40, so steps 0 .. 100 shrink to 0 .. 40. A falling line meets the top first,
    // hence the min and max.
    if (slope != 0) {
        const double at_low = (axis.low - start) / slope;
        const double at_high = (axis.high - start) / slope;
        first = std::max(first, std::min(at_low, at_high));
        last = std::min(last, std::max(at_low, at_high));
    } else if (start < axis.low || start > axis.high) {
        return;
    }
    // The line may be within the strip's range only before or after the steps shown.
    if (!(first <= last)) {
        return;
    }
    // The clipped ends can lie between steps, while column_of takes whole ones, so this
    // interpolates: step 2.5 between columns 15 and 17 gives 16. At the last step `next` is
    // computed for a step past the range, but its weight is 0.
    const auto column_at = [&columns](double step) {
        const double whole = std::floor(step);
        const int here = columns.column_of(static_cast<std::int64_t>(whole));
        const int next = columns.column_of(static_cast<std::int64_t>(whole) + 1);
        return here + static_cast<int>(std::lround((step - whole) * (next - here)));
    };
    canvas.line(column_at(first), rows.row_of_log(start + slope * first), column_at(last),
                rows.row_of_log(start + slope * last), ts_reference);
}

void draw_distances(PaletteCanvas& canvas, const TimeSeries& series, const StepColumns& columns,
                    const DistanceAxis& axis, const PixelRect& area) {
    const DistanceRows rows(area, axis);
    // Drawn before the distances, so that the measured curve covers the predicted line.
    draw_reference_line(canvas, series, columns, axis, rows);
    const auto shown = [](double distance) { return distance > 0; };  // not 0, not NaN
    const auto row_of = [&rows](double distance) { return rows.row_of(distance); };
    draw_series_curve(canvas, series.distances, columns, {shown, row_of, ts_distance});
}

}  // namespace

// An entry's position is the colour number stored in the pixels, so the order here must follow the
// ts_ colour constants.
const std::array<std::uint32_t, ts_colour_count>& time_series_palette() {
    static constexpr std::array<std::uint32_t, ts_colour_count> palette = {
        0xFFFFFFFFU, 0xFF000000U, 0xFFA0A0A0U, 0xFF1F4FBFU,
        0xFFE8780CU, 0xFF7A2E8EU, 0xFFD62728U, 0xFF8FAADCU,
    };
    return palette;
}

StepRange all_steps(const TimeSeries& series) {
    return {0, series.last_step()};
}

TimeSeriesPicture render_time_series(const TimeSeries& series, const StepRange& steps, int width,
                                     int height, const NumberFormat& format) {
    // Comes first, so that a bad size throws before a canvas is made and a bad step range before
    // any value is read by it.
    check_picture_request(series, steps, width, height);
    TimeSeriesPicture picture;
    picture.layout = time_series_layout(width, height, series.has_offset());
    picture.steps = steps;
    // Taken from the whole first orbit, so the axis stays the same whichever steps are shown.
    // Values of the second orbit above this top are drawn on the top row.
    picture.value_top = value_axis_top(series.values);
    const TimeSeriesLayout& layout = picture.layout;
    PaletteCanvas canvas(width, height, ts_background);
    const StepColumns columns(layout.series, steps);
    canvas.frame(layout.series, ts_frame);
    draw_orbits(canvas, series, columns, ValueRows(layout.series, picture.value_top));
    if (layout.histogram) {
        canvas.frame(*layout.histogram, ts_frame);
        draw_histogram(canvas, series, *layout.histogram, picture.value_top);
    }
    if (layout.distance_strip) {
        picture.distances = distance_axis(series.distances);
        canvas.frame(*layout.distance_strip, ts_frame);
        // The strip has an area of its own, so it needs its own column mapping for the same steps.
        draw_distances(canvas, series, StepColumns(*layout.distance_strip, steps),
                       picture.distances, *layout.distance_strip);
    }
    // The labels receive the picture itself, so its layout, steps and axis ranges must be filled
    // in by now; its image is still empty.
    if (layout.text_scale > 0) {
        draw_labels(canvas, series, picture, format);
    }
    // Moves the pixels out, so nothing may be drawn on the canvas after this.
    picture.image = canvas.take();
    return picture;
}

}  // namespace cobweb
