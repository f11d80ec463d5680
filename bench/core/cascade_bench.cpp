// The whole cascade as the command line computes it: every rate, delta and alpha to the default
// depth and to the deepest, and the period-3 window.

#include <benchmark/benchmark.h>

#include <stop_token>

#include "cascade/cascade.h"

namespace cobweb {
namespace {

void BM_Cascade(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto cascade = compute_cascade(depth, std::stop_token());
        benchmark::DoNotOptimize(cascade);
    }
}
BENCHMARK(BM_Cascade)
    ->Arg(cascade_depth_default)
    ->Arg(cascade_depth_max)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cobweb
