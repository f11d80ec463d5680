// The software extended type against the x87 it replaced, on the arithmetic of the program's
// hot paths: one growth step, the digit expansion's scaling, the graph's 401 samples, and the
// 1500-step chaotic cobweb (w 2.9, x0 0.5) with its pixel roundings and the scaling of both
// numbers of each history line. Each kernel is written once for either type.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "numeric/extended.h"
#include "x87_extended.h"

#if COBWEB_HAS_X87_ORACLE

namespace cobweb {
namespace {

template <typename Number>
double growth_step(double w, double x) {
    const Number ew(w);
    const Number ex(x);
    return (((Number(1) + ew) - ex * ew) * ex).to_double();
}

// |value| * 10^(18 - E) rounded to an integer, E estimated from the binary exponent: the
// scaling behind every number the program writes.
template <typename Number>
std::uint64_t digit_scaling(double value) {
    const Number magnitude = Number(value).abs();
    const std::int64_t scaled_exponent = std::int64_t{magnitude.binary_exponent()} * 19728;
    const int exponent =
        static_cast<int>(scaled_exponent >= 0 ? scaled_exponent / 65536
                                              : -((-scaled_exponent + 65535) / 65536)) +
        1;
    const int shift = 18 - exponent;
    const Number scaled = shift >= 0 ? magnitude * Number::power_of_ten(shift)
                                     : magnitude / Number::power_of_ten(-shift);
    return scaled.round_to_uint64().value_or(0);
}

// The graph's samples ((1 + w) - (i * w) / 100) * (i / 100) and their maximum.
template <typename Number>
double graph_samples(double w) {
    const Number ew(w);
    const Number hundred(100);
    double maximum = 0.0;
    for (int i = 0; i <= 400; ++i) {
        const Number ei(i);
        maximum = std::max(maximum,
                           (((Number(1) + ew) - (ei * ew) / hundred) * (ei / hundred)).to_double());
    }
    return maximum;
}

// The chaotic cobweb's arithmetic: 1500 growth steps, the column and row of each point, and
// the scaling of x and y for the history line.
template <typename Number>
std::uint64_t chaotic_cobweb() {
    const double w = (Number(580) / Number(200)).to_double();
    double x = (Number(50) / Number(100)).to_double();
    std::uint64_t digits = 0;
    for (int step = 0; step < 1500; ++step) {
        const double y = growth_step<Number>(w, x);
        digits +=
            static_cast<std::uint64_t>((Number(x) * Number(100)).round_to_int64().value_or(0) +
                                       (Number(133) * Number(y)).round_to_int64().value_or(0));
        digits += digit_scaling<Number>(x) + digit_scaling<Number>(y);
        x = y;
    }
    return digits;
}

// The history values of the chaotic cobweb, as inputs for the single-operation benchmarks.
std::array<double, 64> orbit_values() {
    std::array<double, 64> values{};
    double x = 0.5;
    for (double& value : values) {
        value = x;
        x = growth_step<Extended>(2.9, x);
    }
    return values;
}

template <typename Number>
void BM_GrowthStep(benchmark::State& state) {
    const std::array<double, 64> values = orbit_values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(growth_step<Number>(2.9, values[i++ % values.size()]));
    }
}

template <typename Number>
void BM_DigitScaling(benchmark::State& state) {
    const std::array<double, 64> values = orbit_values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(digit_scaling<Number>(values[i++ % values.size()]));
    }
}

template <typename Number>
void BM_GraphSamples(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(graph_samples<Number>(2.9));
    }
}

template <typename Number>
void BM_ChaoticCobweb(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(chaotic_cobweb<Number>());
    }
}

using bench::X87Extended;
BENCHMARK_TEMPLATE(BM_GrowthStep, Extended);
BENCHMARK_TEMPLATE(BM_GrowthStep, X87Extended);
BENCHMARK_TEMPLATE(BM_DigitScaling, Extended);
BENCHMARK_TEMPLATE(BM_DigitScaling, X87Extended);
BENCHMARK_TEMPLATE(BM_GraphSamples, Extended)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GraphSamples, X87Extended)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticCobweb, Extended)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticCobweb, X87Extended)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cobweb

#endif
