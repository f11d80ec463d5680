// The orbit diagram at its worst: 800 columns over the rates 2.6 .. 3 from x0 = 0.5, where
// hardly a column repeats within 1500 steps, so each runs the limit twice (the search, then
// the check for a cycle longer than the search could see) and keeps its last 750 values.

#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

#include "orbit/diagram.h"
#include "orbit/diagram_image.h"
#include "orbit/orbit.h"
#include "orbit/orbit_search.h"
#include "orbit/orbit_table.h"
#include "orbit/rounding_period.h"
#include "plot/row_bands.h"
#include "support/diagram_columns.h"

namespace cobweb {
namespace {

const DiagramRequest worst_case{
    .rate_low = 2.6, .rate_high = 3.0, .start = 0.5, .steps = 1500, .columns = 800};

void diagram_on(benchmark::State& state, unsigned threads) {
    for (auto _ : state) {
        auto columns = testing::kept_columns(worst_case, {}, nullptr, threads);
        benchmark::DoNotOptimize(columns);
    }
}

void BM_DiagramOneThread(benchmark::State& state) {
    diagram_on(state, 1);
}
BENCHMARK(BM_DiagramOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// What one band of the page's worker computes, here all 800 columns on one thread: each
// column drawn into 500 rows and its table row written as it is done. The figure to set
// beside the WebAssembly module's (bench/web/web_bench.mjs, orbit-diagram-columns).
void BM_DiagramBandWithPictureAndTable(benchmark::State& state) {
    const int height = 500;
    const RowBands rows(default_x_low, default_x_high, height);
    for (auto _ : state) {
        DiagramImage band = blank_diagram_image(worst_case.columns, height);
        std::vector<std::string> table_rows(static_cast<std::size_t>(worst_case.columns));
        const ColumnSink draw_and_list = [&](int column, Orbit&& orbit) {
            draw_orbit_column(band, column, orbit, rows);
            table_rows[static_cast<std::size_t>(column)] = orbit_table_row(orbit);
        };
        compute_diagram_columns(worst_case, 0, worst_case.columns, StopToken(), draw_and_list,
                                nullptr, 1);
        benchmark::DoNotOptimize(band.pixels.data());
        benchmark::DoNotOptimize(table_rows.data());
    }
}
BENCHMARK(BM_DiagramBandWithPictureAndTable)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiagramAllThreads(benchmark::State& state) {
    state.counters["threads"] = std::thread::hardware_concurrency();
    diagram_on(state, 0);
}
BENCHMARK(BM_DiagramAllThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// Where nearly every column ends in a cycle, each cycle's period within rounding is worked out
// as well: the whole map at the window's default, and the period-doubling cascade with steps
// enough for most columns to settle.
void BM_DiagramWholeMapOneThread(benchmark::State& state) {
    const DiagramRequest whole_map{
        .rate_low = 0, .rate_high = 3, .start = 0.5, .steps = 1500, .columns = 800};
    for (auto _ : state) {
        auto columns = testing::kept_columns(whole_map, {}, nullptr, 1);
        benchmark::DoNotOptimize(columns);
    }
}
BENCHMARK(BM_DiagramWholeMapOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiagramCascadeOneThread(benchmark::State& state) {
    const DiagramRequest cascade{
        .rate_low = 1.9, .rate_high = 2.565, .start = 0.5, .steps = 100000, .columns = 200};
    for (auto _ : state) {
        auto columns = testing::kept_columns(cascade, {}, nullptr, 1);
        benchmark::DoNotOptimize(columns);
    }
}
BENCHMARK(BM_DiagramCascadeOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// One chaotic column, without and with a table: the price of keeping memory to the shown
// values.
void BM_ColumnWithoutTable(benchmark::State& state) {
    for (auto _ : state) {
        auto values = follow_orbit(2.9, 0.5, 1500);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ColumnWithoutTable)->Unit(benchmark::kMicrosecond);

void BM_ColumnWithTable(benchmark::State& state) {
    for (auto _ : state) {
        auto values = follow_orbit_with_table(2.9, 0.5, 1500);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ColumnWithTable)->Unit(benchmark::kMicrosecond);

// The period within rounding of one column beside the column's own search: the fixed point
// that rounding keeps swinging at w = 1.9995 (exact period 2), and the 16-cycle at w = 2.567,
// which tries the divisors 1, 2, 4 and 8 first.
void rounding_period_of(benchmark::State& state, double w) {
    const std::vector<double> cycle = follow_orbit(w, 0.5, 1'000'000)->values;
    for (auto _ : state) {
        auto found = rounding_period(w, cycle);
        benchmark::DoNotOptimize(found);
    }
}

void BM_RoundingPeriodSwingingFixedPoint(benchmark::State& state) {
    rounding_period_of(state, 1.9995);
}
BENCHMARK(BM_RoundingPeriodSwingingFixedPoint)->Unit(benchmark::kMicrosecond);

void BM_RoundingPeriodSixteen(benchmark::State& state) {
    rounding_period_of(state, 2.567);
}
BENCHMARK(BM_RoundingPeriodSixteen)->Unit(benchmark::kMicrosecond);

void BM_ColumnSearchSixteen(benchmark::State& state) {
    for (auto _ : state) {
        auto values = follow_orbit(2.567, 0.5, 1'000'000);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ColumnSearchSixteen)->Unit(benchmark::kMicrosecond);

// A repetition that rounding made in a chaotic orbit: from x0 = 0.5 at this rate the orbit
// repeats at step 745,451 with period 632,320, and no divisor's cycle attracts. The values'
// own products pass over nearly every divisor, so no Newton search runs.
constexpr double rounding_made_rate = 2.5700418749999998;

void BM_RoundingPeriodRoundingMadeCycle(benchmark::State& state) {
    rounding_period_of(state, rounding_made_rate);
}
BENCHMARK(BM_RoundingPeriodRoundingMadeCycle)->Unit(benchmark::kMillisecond);

void BM_ColumnSearchRoundingMadeCycle(benchmark::State& state) {
    for (auto _ : state) {
        auto values = follow_orbit(rounding_made_rate, 0.5, 1'000'000);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ColumnSearchRoundingMadeCycle)->Unit(benchmark::kMillisecond);

// The picture of the worst case at 800 x 600.
void BM_RenderWorstCase(benchmark::State& state) {
    const std::vector<Orbit> columns = *testing::kept_columns(worst_case, {}, nullptr, 0);
    for (auto _ : state) {
        auto image = testing::drawn_diagram(columns, default_x_low, default_x_high, 600);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RenderWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cobweb
