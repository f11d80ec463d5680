// The module's names as JavaScript sees them; web/js/core.js wraps them for the page
// (web/core-api.md is the contract).

#include <emscripten/bind.h>

#include "web_binding/bar_labels.h"
#include "web_binding/computations.h"
#include "web_binding/diagram_layers.h"
#include "web_binding/diagram_navigation.h"
#include "web_binding/file_names.h"
#include "web_binding/js_values.h"
#include "web_binding/page_settings.h"
#include "web_binding/plot_session.h"
#include "web_binding/series_line.h"
#include "web_binding/series_steps.h"

namespace cobweb::web {

// Registers the bindings while the module starts up, so they exist by the time the page can call
// them. The quoted names are what JavaScript depends on: a C++ function can be renamed freely, but
// changing a string here breaks its callers at run time, with no error from the C++ build.
EMSCRIPTEN_BINDINGS(cobweb_core) {
    // Bound as a class, so JavaScript creates the object and its state lasts from one call to the
    // next. The object lives in the module's memory, and the page has to call delete() on it to
    // release it.
    emscripten::class_<PlotSession>("PlotSession")
        .constructor<>()
        .function("setRate", &PlotSession::set_rate)
        .function("setStart", &PlotSession::set_start)
        .function("graph", &PlotSession::graph)
        .function("cobweb", &PlotSession::cobweb)
        .function("startSteps", &PlotSession::start_steps)
        .function("step", &PlotSession::step)
        .function("picture", &PlotSession::picture)
        .function("historyLines", &PlotSession::history_lines)
        .function("historyFile", &PlotSession::history_file)
        .function("description", &PlotSession::description);
    emscripten::function("rateLabel", &rate_label);
    emscripten::function("startLabel", &start_label);
    emscripten::function("limits", &limits);
    emscripten::function("readSettings", &read_settings);
    // Some exported names differ from the C++ ones, so search for both: diagramPalette is
    // diagram_palette_rgba, and timeSeries below is time_series_over.
    emscripten::function("diagramBand", &diagram_band);
    emscripten::function("diagramPalette", &diagram_palette_rgba);
    emscripten::function("periodPalette", &period_palette_rgba);
    emscripten::function("periodLegend", &period_legend);
    emscripten::function("diagramTableHeader", &diagram_table_header);
    emscripten::function("timeSeries", &time_series_over);
    emscripten::function("cascade", &cascade);
    emscripten::function("errorBoxText", &error_box_text);
    // Arguments are matched by position and embind rejects a call with the wrong number of them,
    // so adding, removing or reordering a parameter in C++ has to be matched in the JavaScript
    // that calls it.
    emscripten::function("zoomedRates", &zoomed_rates);
    emscripten::function("scaledRates", &scaled_rates);
    emscripten::function("columnRatePosition", &column_rate_position);
    emscripten::function("draggedSeriesSteps", &dragged_series_steps);
    emscripten::function("wheeledSeriesSteps", &wheeled_series_steps);
    emscripten::function("seriesStepAt", &series_step_at);
    emscripten::function("movedSeriesCursor", &moved_series_cursor);
    emscripten::function("seriesStepMark", &series_step_mark);
    emscripten::function("seriesStepText", &series_step_text);
    emscripten::function("seriesPointingText", &series_pointing_text);
    emscripten::function("exponentStrip", &exponent_strip);
    // These three form a chain through the page: the onsets array from periodOnsets goes into
    // doublingMarks, and the marks from that go into doublingLabels together with the label
    // widths.
    emscripten::function("periodOnsets", &period_onsets);
    emscripten::function("doublingMarks", &doubling_marks);
    emscripten::function("doublingLabels", &doubling_labels);
    emscripten::function("diagramLayerStyle", &diagram_layer_style);
    emscripten::function("plotFileName", &plot_file_name);
    emscripten::function("diagramFileName", &diagram_file_name);
    emscripten::function("seriesFileName", &series_file_name);
    emscripten::function("cascadeFileName", &cascade_file_name);
}

}  // namespace cobweb::web
