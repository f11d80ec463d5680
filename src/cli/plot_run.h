#pragma once
// The window's sequence of commands for two bar positions, run without the window.

#include <optional>
#include <string>

#include "model/history_list.h"
#include "model/plot_state.h"
#include "plot/raster_surface.h"
#include "text/number_format.h"

namespace cobweb {

struct PlotRun {
    RasterSurface picture;
    // The memo's lines: "History" alone when no cobweb ran.
    MemoryHistory history;
    // The message of the arithmetic error that stopped the cobweb, if one did.
    std::optional<std::string> error;
};

// What a user gets in a fresh window by moving the rate bar to `rate_position`, clicking
// b_graph (with the iterate curve f^K chosen in its menu when `iterations` is given), and, with a
// start position, moving the start bar there and clicking b_zeichne:
// the same commands on the same state in the same order, so the same pixels and lines. An
// arithmetic error ends the run where it stands, as in the window, and keeps what was done.
// Numbers are written in `format`, as the window writes them in its locale's.
PlotRun run_plot(int rate_position, std::optional<int> start_position,
                 const NumberFormat& format = NumberFormat{},
                 std::optional<int> iterations = std::nullopt);

// The same run drawn on any surface, its lines written to `history` (which starts with
// "History"); returns the message of the arithmetic error that stopped the cobweb, if one did.
std::optional<std::string> draw_plot_run(Surface& surface, HistoryList& history, int rate_position,
                                         std::optional<int> start_position,
                                         const NumberFormat& format, std::optional<int> iterations);

}  // namespace cobweb
