// The cobweb command at its worst: a chaotic orbit that never repeats runs all 1500 steps, each
// scanning every earlier point, and writes 1502 history lines.

#include <benchmark/benchmark.h>

#include "model/cobweb.h"
#include "model/graph.h"
#include "plot/plot_sequence.h"
#include "plot/raster_surface.h"

namespace cobweb {
namespace {

constexpr int chaotic_rate_position = 580;  // w = 2.9
constexpr int chaotic_start_position = 50;  // x0 = 0.5

class NoOpSurface : public Surface {
public:
    void set_pen_color(Color) override {}
    void set_brush_color(Color) override {}
    void fill_rect(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override {}
    void move_to(std::int64_t, std::int64_t) override {}
    void line_to(std::int64_t, std::int64_t) override {}
};

class NoOpHistory : public HistoryList {
public:
    void clear() override {}
    void append(const std::string& line) override { benchmark::DoNotOptimize(line.data()); }
};

PlotState chaotic_state() {
    PlotState state;
    graph_command(state, chaotic_rate_position);
    state.stored_w = rate_from_position(chaotic_rate_position);
    return state;
}

// One worst-case run per iteration, drawn onto `SurfaceType` over the plot the graph command
// drew and written into `HistoryType`.
template <typename SurfaceType, typename HistoryType>
void BM_CobwebWorstCase(benchmark::State& bench) {
    PlotState state = chaotic_state();
    SurfaceType surface;
    plot_sequence(surface, state);
    HistoryType history;
    for (auto _ : bench) {
        cobweb_command(state, chaotic_start_position, surface, history);
        benchmark::ClobberMemory();
    }
}

// What a click costs: computation, history lines into memory, strokes onto the raster.
BENCHMARK(BM_CobwebWorstCase<RasterSurface, MemoryHistory>)
    ->Name("BM_CobwebWorstCaseOnRaster")
    ->Unit(benchmark::kMicrosecond);
// Without pixels: the iteration, the repetition scan and the history text.
BENCHMARK(BM_CobwebWorstCase<NoOpSurface, MemoryHistory>)
    ->Name("BM_CobwebWorstCaseNoDrawing")
    ->Unit(benchmark::kMicrosecond);
// Without pixels and without keeping lines: mostly the iteration and the repetition scan,
// plus the number text that is still formed for every line.
BENCHMARK(BM_CobwebWorstCase<NoOpSurface, NoOpHistory>)
    ->Name("BM_CobwebWorstCaseComputeOnly")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cobweb
