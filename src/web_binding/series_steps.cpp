/*
 * Computes a time series, renders the chosen steps of it and packs picture, table and facts into
 * one result for the page. The two zoom functions take back the area and steps of that result and
 * give the next range, which the page can pass to time_series_over as its zoom. They hold no
 * state, so area and steps must come from the same picture.
 */
#include "web_binding/series_steps.h"

#include <cstdint>
#include <optional>

#include "text/number_format.h"
#include "time_series/step_zoom.h"
#include "time_series/time_series.h"
#include "time_series/time_series_image.h"
#include "time_series/time_series_table.h"
#include "web_binding/js_values.h"
#include "web_binding/series_line.h"

namespace cobweb::web {
namespace {

using emscripten::val;

// Steps come from JavaScript as numbers: every step count the core accepts is a whole number
// far below 2^53, so the conversion is exact.
StepRange step_range(double first, double last) {
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// The keys are those that series_line.cpp reads back from `shown`; null stands for no range.
val steps_value(const std::optional<StepRange>& steps) {
    if (!steps) {
        return val::null();
    }
    val value = val::object();
    value.set("first", static_cast<double>(steps->first));
    value.set("last", static_cast<double>(steps->last));
    return value;
}

}  // namespace

val time_series_over(double rate, double start, double steps, double offset, int width, int height,
                     double zoom_first, double zoom_last) {
    return guarded([&](val& result) {
        // If this throws, none of the fields below is set and guarded reports the message.
        const TimeSeries series = compute_time_series({.rate = rate,
                                                       .start = start,
                                                       .steps = static_cast<std::int64_t>(steps),
                                                       .offset = offset});
        // A negative first step alone means no zoom, and zoom_last is then ignored.
        const std::optional<StepRange> zoom =
            zoom_first < 0 ? std::nullopt
                           : std::optional<StepRange>(step_range(zoom_first, zoom_last));
        // The zoom is fitted to the series' own last step, not to the number of steps asked for,
        // since a series may have stopped early.
        const TimeSeriesPicture picture = render_time_series(
            series, shown_steps(zoom, series.last_step()), width, height, NumberFormat{});
        result.set("picture", palette_picture(picture.image.pixels.data(), picture.image.width,
                                              picture.image.height, time_series_palette().data()));
        result.set("csv", byte_array(time_series_table(series)));
        result.set("lastStep", static_cast<double>(series.last_step()));
        result.set("stoppedEarly", series.stopped_early());
        result.set("lyapunov", series.lyapunov);
        // These are the steps the renderer reports, which can differ from the zoom asked for.
        // Later drags and wheel turns have to start from them.
        result.set("steps", steps_value(picture.steps));
        result.set("seriesArea", area_value(picture.layout.series));
        // Adds distanceStrip among others, which completes the object that the functions of
        // series_line.cpp take as `shown`.
        add_series_line(result, series, picture.layout);
    });
}

val dragged_series_steps(int left, int top, int width, int height, double first, double last,
                         int x0, int x1) {
    return steps_value(
        dragged_steps(PixelRect{left, top, width, height}, step_range(first, last), x0, x1));
}

val wheeled_series_steps(int left, int top, int width, int height, double first, double last,
                         double last_step, int x, int notches) {
    // last_step is passed separately because first and last describe only the steps in view, not
    // where the series ends.
    return steps_value(wheeled_steps_at(PixelRect{left, top, width, height},
                                        step_range(first, last),
                                        static_cast<std::int64_t>(last_step), x, notches));
}

}  // namespace cobweb::web
