/*
 * Translates between JavaScript arrays and the library's types for the exponent strip and the
 * doubling marks. The page carries the data from stage to stage: onsets are computed once from a
 * cascade, placed as marks for a given range and width, and then given labels. Nothing is kept
 * here between calls, so a new range needs only new marks and labels, not a new cascade. Only
 * period_onsets runs under guarded and reports error fields.
 */
#include "web_binding/diagram_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cascade/cascade.h"
#include "diagram_marks/cascade_marks.h"
#include "numeric/stop_token.h"
#include "orbit/diagram_image.h"
#include "orbit/diagram_range.h"
#include "orbit/exponent_strip.h"
#include "text/number_text.h"
#include "web_binding/js_values.h"

namespace cobweb::web {

using emscripten::val;

namespace {

int length_of(const val& array) {
    return array["length"].as<int>();
}

// Reads back what doubling_marks wrote, by the same field names; the text field is not needed for
// placing labels. The period comes as a double because JavaScript numbers are doubles, and is
// exact up to 2^53.
std::vector<DoublingMark> marks_from(const val& marks) {
    std::vector<DoublingMark> read;
    for (int i = 0; i < length_of(marks); ++i) {
        read.push_back({marks[i]["column"].as<int>(),
                        static_cast<std::int64_t>(marks[i]["period"].as<double>())});
    }
    return read;
}

}  // namespace

val exponent_strip(const val& exponents, int height) {
    std::vector<std::optional<double>> columns;
    for (int i = 0; i < length_of(exponents); ++i) {
        const double exponent = exponents[i].as<double>();
        // NaN marks a missing exponent in a Float64Array, which cannot hold null; the strip's code
        // takes an empty optional instead.
        columns.push_back(std::isnan(exponent) ? std::nullopt : std::optional<double>(exponent));
    }
    // A height of zero or below becomes one row, so the picture has at least one row.
    const int rows = std::max(1, height);
    const std::vector<std::uint32_t> pixels = exponent_strip_picture(columns, rows);
    return rgba_picture(pixels.data(), static_cast<int>(columns.size()), rows);
}

val period_onsets() {
    return guarded([](val& result) {
        const Cascade cascade = *compute_cascade(cascade_depth_default, StopToken());
        val onsets = val::array();
        // The cobweb:: prefix names the library's function rather than the binding of the same
        // name around this line.
        for (const PeriodOnset& onset : cobweb::period_onsets(cascade)) {
            val entry = val::object();
            entry.set("w", onset.w);
            // A 64-bit integer does not cross as an ordinary JavaScript number, so the period goes
            // over as a double.
            entry.set("period", static_cast<double>(onset.period));
            onsets.call<void>("push", entry);
        }
        result.set("onsets", onsets);
    });
}

val doubling_marks(double rate_low, double rate_high, int columns, const val& onsets) {
    std::vector<PeriodOnset> read;
    for (int i = 0; i < length_of(onsets); ++i) {
        read.push_back({onsets[i]["w"].as<double>(),
                        static_cast<std::int64_t>(onsets[i]["period"].as<double>())});
    }
    // Only the rates come from the page; the x bounds are the defaults, the same ones the
    // diagram's rows span.
    const DiagramRange range{rate_low, rate_high, default_x_low, default_x_high};
    val marks = val::array();
    for (const DoublingMark& mark : cobweb::doubling_marks(read, range, columns)) {
        val entry = val::object();
        entry.set("column", mark.column);
        entry.set("period", static_cast<double>(mark.period));
        entry.set("text", int_text(static_cast<std::int32_t>(mark.period)));
        marks.call<void>("push", entry);
    }
    return marks;
}

val doubling_labels(const val& marks, const val& widths, int columns) {
    std::vector<int> read_widths;
    for (int i = 0; i < length_of(widths); ++i) {
        read_widths.push_back(widths[i].as<int>());
    }
    val labels = val::array();
    for (const DoublingLabel& label :
         cobweb::doubling_labels(marks_from(marks), read_widths, columns)) {
        val entry = val::object();
        // The index refers to the marks array passed in, so the page must look the text up in that
        // same array, unsorted and unfiltered since the call.
        entry.set("mark", static_cast<int>(label.mark));
        entry.set("left", label.left);
        entry.set("right", label.right);
        labels.call<void>("push", entry);
    }
    return labels;
}

// Hands the library's own constants to the page, so that a change of colour, dash or strip size
// there reaches the page without a second copy in JavaScript.
val diagram_layer_style() {
    val style = val::object();
    style.set("markColour", css_colour(doubling_mark_colour));
    style.set("markDash", doubling_mark_dash);
    style.set("markGap", doubling_mark_gap);
    style.set("stripLow", lyapunov_strip_low);
    style.set("stripHigh", lyapunov_strip_high);
    style.set("stripRows", lyapunov_strip_rows);
    return style;
}

}  // namespace cobweb::web
