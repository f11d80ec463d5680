#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/graph.h"
#include "plot/plot_sequence.h"
#include "plot/raster_surface.h"

namespace cobweb {
namespace {

// What a click on the graph button draws after the sampling: the whole plot into the raster.
void BM_PlotSequence(benchmark::State& bench) {
    PlotState state;
    graph_command(state, static_cast<int>(bench.range(0)));
    RasterSurface surface;
    for (auto _ : bench) {
        plot_sequence(surface, state);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_PlotSequence)->Arg(0)->Arg(28)->Arg(200)->Arg(600);

// A diverging cobweb's stroke: from inside the plot to a point 2^40 pixels away. Only the
// part on the surface may cost anything.
void BM_LongStrokeAcrossTheSurface(benchmark::State& bench) {
    RasterSurface surface(clBlack);
    surface.set_pen_color(clWhite);
    constexpr std::int64_t far = std::int64_t{1} << 40;
    for (auto _ : bench) {
        surface.move_to(220, 220);
        surface.line_to(far, -far / 3);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_LongStrokeAcrossTheSurface);

// The same kind of stroke entirely off the surface: nothing to draw.
void BM_LongStrokeOffTheSurface(benchmark::State& bench) {
    RasterSurface surface(clBlack);
    surface.set_pen_color(clWhite);
    constexpr std::int64_t far = std::int64_t{1} << 40;
    for (auto _ : bench) {
        surface.move_to(-far, 500);
        surface.line_to(far, far);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_LongStrokeOffTheSurface);

}  // namespace
}  // namespace cobweb
