// How long the number text forms take for the values the program writes: history lines
// (6 significant digits, 6 decimals), labels and the caption (4, 3), and a diverging
// history value in the general scientific form.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/plot_state.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

// A cobweb's x values: the orbit of 0.57 at w = 2.6, as the history shows them.
std::array<double, 64> history_values() {
    PlotState state;
    state.stored_w = 2.6;
    std::array<double, 64> values{};
    double x = 0.57;
    for (double& value : values) {
        value = x;
        x = growth(state, x);
    }
    return values;
}

void BM_FixedTextHistory(benchmark::State& state) {
    const std::array<double, 64> values = history_values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixed_text(values[i++ % values.size()], 6, 6));
    }
}
BENCHMARK(BM_FixedTextHistory);

void BM_FixedTextLabel(benchmark::State& state) {
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixed_text(rate_from_position(position), 4, 3));
        position = (position + 1) % 601;
    }
}
BENCHMARK(BM_FixedTextLabel);

void BM_FixedTextScientific(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixed_text(-472105984.0, 6, 6));
    }
}
BENCHMARK(BM_FixedTextScientific);

void BM_IntText(benchmark::State& state) {
    std::int32_t step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(int_text(step));
        step = (step + 1) % 1500;
    }
}
BENCHMARK(BM_IntText);

}  // namespace
}  // namespace cobweb
