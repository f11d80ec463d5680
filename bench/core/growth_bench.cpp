// The growth map as the program calls it, through growth(w, x) and through a GrowthMap kept for
// one rate: one step on orbit values, and a 1500-step orbit at a fixed rate, the inner loop of
// an orbit diagram. The x87 figures for the same kernels are in
// arithmetic_bench.cpp (BM_GrowthStep).

#include <benchmark/benchmark.h>

#include <array>

#include "model/growth_map.h"
#include "model/plot_state.h"

namespace cobweb {
namespace {

constexpr double chaotic_rate = 2.9;
constexpr int orbit_steps = 1500;

std::array<double, 64> orbit_values() {
    std::array<double, 64> values{};
    double x = 0.5;
    for (double& value : values) {
        value = x;
        x = growth(chaotic_rate, x);
    }
    return values;
}

void BM_Growth(benchmark::State& state) {
    const std::array<double, 64> values = orbit_values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(growth(chaotic_rate, values[i++ % values.size()]));
    }
}

// Each step waits for the one before, as in an orbit: latency, not throughput.
void BM_GrowthOrbit(benchmark::State& state) {
    for (auto _ : state) {
        double x = 0.5;
        for (int step = 0; step < orbit_steps; ++step) {
            x = growth(chaotic_rate, x);
        }
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * orbit_steps);
}

void BM_GrowthMap(benchmark::State& state) {
    const std::array<double, 64> values = orbit_values();
    const GrowthMap map(chaotic_rate);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map(values[i++ % values.size()]));
    }
}

void BM_GrowthMapOrbit(benchmark::State& state) {
    const GrowthMap map(chaotic_rate);
    for (auto _ : state) {
        double x = 0.5;
        for (int step = 0; step < orbit_steps; ++step) {
            x = map(x);
        }
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * orbit_steps);
}

BENCHMARK(BM_Growth);
BENCHMARK(BM_GrowthMap);
BENCHMARK(BM_GrowthOrbit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrowthMapOrbit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cobweb
