/*
 * Turns the options of a page link into typed settings for one view, and hands those settings and
 * the core's limits to JavaScript as plain objects. read_settings finds the view, gathers the
 * option pairs and leaves their checking to read_view_settings; the settings that come back are
 * written out by the settings_value overload for their type. limits reads constants alone and
 * takes no input. Nothing is kept between calls.
 */
#include "web_binding/page_settings.h"

#include <variant>
#include <vector>

#include "cascade/cascade.h"
#include "model/bar_scale.h"
#include "model/cobweb_stepper.h"
#include "model/iterate_curve.h"
#include "orbit/diagram.h"
#include "plot/plot_geometry.h"
#include "settings/orbit_settings.h"
#include "settings/view_settings.h"
#include "time_series/time_series_limits.h"

namespace cobweb::web {

using emscripten::val;

namespace {

// An absent value becomes null rather than 0, so that the page can tell an option that was not
// given from one given as 0.
val optional_number(const std::optional<int>& value) {
    return value ? val(*value) : val::null();
}

// The settings_value overloads together serve the std::visit in read_settings, which picks one by
// the type held. A new kind of settings without a matching overload stops the build there.
val settings_value(const PlotSettings& plot) {
    val out = val::object();
    out.set("ratePosition", plot.rate_position);
    out.set("startPosition", optional_number(plot.start_position));
    out.set("iterations", optional_number(plot.iterations));
    return out;
}

val settings_value(const OrbitDiagramSettings& orbit) {
    val out = val::object();
    out.set("rateLow", orbit.diagram.rate_low);
    out.set("rateHigh", orbit.diagram.rate_high);
    out.set("start", orbit.diagram.start);
    // Handed over as a double, so that the page gets an ordinary JavaScript number.
    out.set("steps", static_cast<double>(orbit.diagram.steps));
    out.set("columns", orbit.diagram.columns);
    out.set("height", orbit.height);
    return out;
}

val settings_value(const TimeSeriesSettings& series) {
    val out = val::object();
    out.set("rate", series.series.rate);
    out.set("start", series.series.start);
    // A bar holds whole positions only, while the rate and start may lie between two of them. The
    // exact numbers go out as well, so the nearest position serves to place the bar and never
    // replaces the value.
    out.set("ratePosition", nearest_position(rate_bar_scale, series.series.rate));
    out.set("startPosition", nearest_position(start_bar_scale, series.series.start));
    out.set("steps", static_cast<double>(series.series.steps));
    out.set("offset", series.series.offset);
    out.set("width", series.width);
    out.set("height", series.height);
    return out;
}

val settings_value(const CascadeSettings& cascade) {
    val out = val::object();
    out.set("depth", cascade.depth);
    return out;
}

val bar_value(const BarScale& scale) {
    val out = val::object();
    out.set("maxPosition", scale.max_position);
    out.set("positionsPerUnit", scale.positions_per_unit);
    out.set("decimals", scale.decimals);
    out.set("pageStep", scale.page_step);
    return out;
}

val range(double low, double high, double preset) {
    val out = val::object();
    out.set("min", low);
    out.set("max", high);
    out.set("default", preset);
    return out;
}

}  // namespace

val read_settings(const std::string& view_name, const val& options) {
    val result = val::object();
    result.set("view", view_name);
    // Set before anything can return, so a result without settings still has the key, holding
    // null.
    result.set("settings", val::null());
    const std::optional<View> view = view_named(view_name);
    if (!view) {
        result.set("error", "Unknown view '" + view_name + "'.");
        return result;
    }
    std::vector<OptionText> given;
    // The pairs are read in the page's order, and both parts of a pair must already be JavaScript
    // strings: a number is not turned into text here.
    const int count = options["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        given.push_back({options[i][0].as<std::string>(), options[i][1].as<std::string>()});
    }
    const SettingsReading reading = read_view_settings(*view, given);
    // The error text is copied whether or not there are settings; the page gets a settings object
    // only when the reader produced one.
    result.set("error", reading.error);
    if (reading.settings) {
        result.set("settings",
                   std::visit([](const auto& s) { return settings_value(s); }, *reading.settings));
    }
    return result;
}

val limits() {
    val out = val::object();
    out.set("rate", bar_value(rate_bar_scale));
    out.set("start", bar_value(start_bar_scale));
    out.set("plotSize", plot_geometry::surface_size);
    out.set("cobwebSteps", cobweb_max_steps);
    // The lowest iterate also serves as the default.
    out.set("iterate", range(iterate_curve_min, iterate_curve_max, iterate_curve_min));
    val diagram = val::object();
    diagram.set("steps", range(static_cast<double>(diagram_steps_min),
                               static_cast<double>(diagram_steps_max),
                               static_cast<double>(diagram_steps_default)));
    diagram.set("size", range(orbit_size_min, orbit_size_max, 0));
    diagram.set("ratesMax", orbit_rates_max);
    diagram.set("startMax", orbit_start_max);
    out.set("diagram", diagram);
    val series = val::object();
    series.set("steps", range(static_cast<double>(time_series_steps_min),
                              static_cast<double>(time_series_steps_max),
                              static_cast<double>(time_series_steps_default)));
    // One range covers both width and height, whose defaults are set separately below. The 0 only
    // fills the `default` that range always writes.
    series.set("size", range(time_series_size_min, time_series_size_max, 0));
    series.set("defaultWidth", time_series_default_width);
    series.set("defaultHeight", time_series_default_height);
    out.set("timeSeries", series);
    out.set("cascade", range(cascade_depth_min, cascade_depth_max, cascade_depth_default));
    return out;
}

}  // namespace cobweb::web
