// The orbit diagram window's work for one request, as its worker thread does it: every
// column's orbit on all processors, then the picture in slices. The default window (800 x 400
// pixels, x0 = 0.5, 1500 steps over the whole map) and the chaotic end alone, where no column
// repeats and each keeps 750 values to draw.

#include <benchmark/benchmark.h>

#include <stop_token>

#include "diagram_window/diagram_computation.h"

namespace cobweb {
namespace {

void run_job(benchmark::State& state, const DiagramJob& job) {
    for (auto _ : state) {
        std::optional<DiagramResult> result = compute_diagram_result(job, std::stop_token{});
        benchmark::DoNotOptimize(result);
    }
}

void BM_DiagramWindowWholeMap(benchmark::State& state) {
    run_job(state, {{0, 3, 0, 4.0 / 3.0}, 0.5, 1500, 800, 400});
}
BENCHMARK(BM_DiagramWindowWholeMap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiagramWindowChaos(benchmark::State& state) {
    run_job(state, {{2.6, 3, 0, 4.0 / 3.0}, 0.5, 1500, 800, 400});
}
BENCHMARK(BM_DiagramWindowChaos)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cobweb
