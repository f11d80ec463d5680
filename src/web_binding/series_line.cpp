/*
 * Writes the text and numbers a time series' text line needs into its result, and answers later
 * questions about steps from that same result. The page hands the result back as `shown`;
 * layout_of and steps_of rebuild from it the C++ values that the pointing functions take. No
 * series is kept here between calls, so the keys read must stay the same as the keys written.
 */
#include "web_binding/series_line.h"

#include <cstdint>
#include <optional>

#include "text/number_format.h"
#include "time_series/series_text_line.h"
#include "time_series/step_pointing.h"
#include "time_series/step_text.h"
#include "web_binding/js_values.h"

namespace cobweb::web {
namespace {

using emscripten::val;

// Reads the four keys that area_value writes for the page; all of them must be present as numbers.
PixelRect area_of(const val& area) {
    return {area["left"].as<int>(), area["top"].as<int>(), area["width"].as<int>(),
            area["height"].as<int>()};
}

// The parts of the picture that the pointer and the cursor read.
TimeSeriesLayout layout_of(const val& shown) {
    TimeSeriesLayout layout;
    layout.series = area_of(shown["seriesArea"]);
    // add_series_line writes null when there is no strip. A missing key counts the same, and the
    // layout then keeps no strip.
    if (const val strip = shown["distanceStrip"]; !strip.isNull() && !strip.isUndefined()) {
        layout.distance_strip = area_of(strip);
    }
    return layout;
}

// Steps come from JavaScript as numbers: every step the core computes is a whole number far
// below 2^53, so the conversions are exact.
StepRange steps_of(const val& shown) {
    return {static_cast<std::int64_t>(shown["steps"]["first"].as<double>()),
            static_cast<std::int64_t>(shown["steps"]["last"].as<double>())};
}

}  // namespace

void add_series_line(val& result, const TimeSeries& series, const TimeSeriesLayout& layout) {
    const NumberFormat format;
    result.set("settingsText", series_settings_text(shortest_text(series.request.rate, format),
                                                    series.request.start, format));
    result.set("factsText", series_facts_text(series, format));
    result.set("values", number_array(series.values));
    result.set("offsetValues", number_array(series.offset_values));
    result.set("distances", number_array(series.distances));
    result.set("distanceStrip",
               layout.distance_strip ? area_value(*layout.distance_strip) : val::null());
}

double series_step_at(const val& shown, int x, int y) {
    const std::optional<std::int64_t> step = step_at_pixel(layout_of(shown), steps_of(shown), x, y);
    // JavaScript gets a plain number either way, with -1 for no step; moved_series_cursor reads a
    // negative cursor in the same sense, so the two can be chained.
    return step ? static_cast<double>(*step) : -1;
}

double moved_series_cursor(const val& shown, double cursor, int by) {
    // A cursor of -1 becomes an empty optional, while 0 is a real step and is passed on as one.
    const std::optional<std::int64_t> from =
        cursor < 0 ? std::nullopt : std::optional(static_cast<std::int64_t>(cursor));
    return static_cast<double>(moved_cursor(from, steps_of(shown), by));
}

val series_step_mark(const val& shown, double step) {
    const std::optional<StepMark> mark =
        step_mark(layout_of(shown), steps_of(shown), static_cast<std::int64_t>(step));
    // null tells the page to draw no mark, as opposed to a mark at column 0.
    if (!mark) {
        return val::null();
    }
    val value = val::object();
    value.set("column", mark->column);
    value.set("top", mark->top);
    value.set("bottom", mark->bottom);
    return value;
}

std::string series_step_text(double step, double value, bool has_offset, double offset_value,
                             double distance) {
    StepValues values;
    values.step = static_cast<std::int64_t>(step);
    values.value = value;
    // Plain doubles cannot say that they are absent, so has_offset decides. Without it the last
    // two arguments are ignored and the text is made from the step and its value alone.
    if (has_offset) {
        values.offset_value = offset_value;
        values.distance = distance;
    }
    return step_text(values, NumberFormat{});
}

std::string series_pointing_text() {
    return series_pointing_hint;
}

}  // namespace cobweb::web
