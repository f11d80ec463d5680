// The whole cascade as the command line computes it: every rate, delta and alpha to the default
// depth and to the deepest, and the period-3 window.

#include <benchmark/benchmark.h>

#include "numeric/stop_token.h"

#include "cascade/cascade.h"

namespace cobweb {
namespace {

void BM_Cascade(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto cascade = compute_cascade(depth, StopToken());
        benchmark::DoNotOptimize(cascade);
    }
}
BENCHMARK(BM_Cascade)
    ->Arg(cascade_depth_default)
    ->Arg(cascade_depth_max)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cobweb
