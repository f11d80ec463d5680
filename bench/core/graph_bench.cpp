// How long one click on the graph button takes in the core: 401 samples, the maximum, the
// scale and the caption.

#include <benchmark/benchmark.h>

#include "model/graph.h"
#include "model/plot_state.h"

namespace cobweb {
namespace {

void BM_GraphCommand(benchmark::State& state) {
    const auto rate_position = static_cast<int>(state.range(0));
    PlotState plot;
    for (auto _ : state) {
        benchmark::DoNotOptimize(graph_command(plot, rate_position));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GraphCommand)->Arg(0)->Arg(28)->Arg(200)->Arg(600);

}  // namespace
}  // namespace cobweb
