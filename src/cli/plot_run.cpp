#include "cli/plot_run.h"

#include "model/cobweb.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "numeric/errors.h"

namespace cobweb {

PlotRun run_plot(int rate_position, std::optional<int> start_position, const NumberFormat& format,
                 std::optional<int> iterations) {
    PlotRun run;
    // The memo's text before any cobweb.
    run.history.append("History");
    PlotState state;
    // The rate bar's change handler; the window has run it for the bar's position at start-up,
    // so the stored rate is the bar's even when the bar does not move.
    state.stored_w = rate_from_position(rate_position);
    graph_command(state, rate_position, format);
    draw_graph(run.picture, state, iterations);
    if (!start_position) {
        return run;
    }
    try {
        cobweb_command(state, *start_position, run.picture, run.history, format);
    } catch (const EMathError& error) {
        run.error = error.what();
    }
    return run;
}

}  // namespace cobweb
