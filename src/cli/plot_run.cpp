#include "cli/plot_run.h"

#include "model/cobweb.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "numeric/errors.h"

namespace cobweb {

PlotRun run_plot(int rate_position, std::optional<int> start_position, const NumberFormat& format,
                 std::optional<int> iterations) {
    PlotRun run;
    run.error =
        draw_plot_run(run.picture, run.history, rate_position, start_position, format, iterations);
    return run;
}

std::optional<std::string> draw_plot_run(Surface& surface, HistoryList& history, int rate_position,
                                         std::optional<int> start_position,
                                         const NumberFormat& format,
                                         std::optional<int> iterations) {
    // The memo's text before any cobweb.
    history.append("History");
    PlotState state;
    // The rate bar's change handler; the window has run it for the bar's position at start-up,
    // so the stored rate is the bar's even when the bar does not move.
    state.stored_w = rate_from_position(rate_position);
    graph_command(state, rate_position, format);
    draw_graph(surface, state, iterations);
    if (!start_position) {
        return std::nullopt;
    }
    try {
        cobweb_command(state, *start_position, surface, history, format);
    } catch (const EMathError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace cobweb
