// The time series at its largest: a million steps at w = 3, where the orbit never settles, with
// a second start, then its picture at the default size and its table.

#include <benchmark/benchmark.h>

#include "time_series/time_series.h"
#include "time_series/time_series_image.h"
#include "time_series/time_series_table.h"

namespace cobweb {
namespace {

const TimeSeriesRequest million_steps{3.0, 0.3, time_series_steps_max, 1e-12};

// Both orbits, the distances and the exponent.
void BM_TimeSeriesMillionSteps(benchmark::State& state) {
    for (auto _ : state) {
        auto series = compute_time_series(million_steps);
        benchmark::DoNotOptimize(series);
    }
}
BENCHMARK(BM_TimeSeriesMillionSteps)->Unit(benchmark::kMillisecond);

void BM_TimeSeriesMillionStepsOneOrbit(benchmark::State& state) {
    TimeSeriesRequest one_orbit = million_steps;
    one_orbit.offset = 0;
    for (auto _ : state) {
        auto series = compute_time_series(one_orbit);
        benchmark::DoNotOptimize(series);
    }
}
BENCHMARK(BM_TimeSeriesMillionStepsOneOrbit)->Unit(benchmark::kMillisecond);

// The picture of a million steps at 800 x 500: every step is looked at once, each column
// drawn once.
void BM_TimeSeriesPictureMillionSteps(benchmark::State& state) {
    const TimeSeries series = compute_time_series(million_steps);
    for (auto _ : state) {
        auto picture = render_time_series(series, all_steps(series), time_series_default_width,
                                          time_series_default_height, NumberFormat{});
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_TimeSeriesPictureMillionSteps)->Unit(benchmark::kMillisecond);

// The table of a million steps with both orbits: some 60 MB of text.
void BM_TimeSeriesTableMillionSteps(benchmark::State& state) {
    const TimeSeries series = compute_time_series(million_steps);
    for (auto _ : state) {
        auto table = time_series_table(series);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_TimeSeriesTableMillionSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cobweb
