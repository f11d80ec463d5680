// The iterate curves f^K over the graph: their values against the map's K-th iterate written out
// with exact rationals (and, where long double is the x87 format, against the x87 itself), their
// rows by the curve's rule, and where they come in the graph's drawing.

#include "model/iterate_curve.h"
#include "numeric/bit_cast.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "core/recording_surface.h"
#include "model/graph.h"
#include "numeric/errors.h"
#include "plot/plot_sequence.h"

namespace cobweb {
namespace {

using testing::full_precision;
using testing::Operation;
using testing::RecordingSurface;

constexpr double infinity = std::numeric_limits<double>::infinity();

bool same_bits(double a, double b) {
    return cobweb::bit_cast<std::uint64_t>(a) == cobweb::bit_cast<std::uint64_t>(b);
}

// One step of the map with exact rationals rounded where the program rounds, carried on past
// double's range as IEEE arithmetic carries it: a product beyond the largest double is an
// infinity of its sign, and from -infinity a rate w > 0 gives -infinity again
// (x * w = -inf, (1 + w) - x * w = +inf, their product with x = -inf). No place of the curve
// ever leaves the range upward, and at w = 0 the map is the identity, so these are all cases.
double reference_step(double w, double x) {
    if (x == -infinity) {
        return w > 0 ? -infinity : x;
    }
    const mpq_class exact_w = reference::exact(w);
    const mpq_class exact_x = reference::exact(x);
    const mpq_class c = reference::to_extended(reference::to_extended(1 + exact_w) -
                                               reference::to_extended(exact_x * exact_w));
    const mpq_class product = reference::to_double_value(reference::to_extended(c * exact_x));
    if (abs(product) >= reference::power_of_two(1024)) {
        return product < 0 ? -infinity : infinity;
    }
    return reference::growth(w, x);
}

// f^1 .. f^8 at each of the 401 places, from the exact reference.
std::vector<std::array<double, iterate_curve_max + 1>> reference_iterates(double w) {
    std::vector<std::array<double, iterate_curve_max + 1>> values(401);
    for (long i = 0; i <= 400; ++i) {
        auto& chain = values[static_cast<std::size_t>(i)];
        chain[0] = reference::position_value(i, 100);
        for (int k = 1; k <= iterate_curve_max; ++k) {
            chain[static_cast<std::size_t>(k)] =
                reference_step(w, chain[static_cast<std::size_t>(k - 1)]);
        }
    }
    return values;
}

TEST(IterateCurve, WorkedExample) {
    EXPECT_EQ(iterate_samples(1.0, 2)[50], 0.9375);  // 0.5 -> 0.75 -> 0.9375
    EXPECT_EQ(iterate_samples(0.0, 8)[123], 1.23);   // w = 0: the identity
}

TEST(IterateCurve, EveryIterateMatchesTheExactReference) {
    // Every 20th rate position: the cascade's rates, a chaotic one and the ends, where the
    // right part of the range diverges to -infinity within eight steps.
    for (int position = 0; position <= 600; position += 20) {
        const double w = reference::position_value(position, 200);
        const auto expected = reference_iterates(w);
        for (int k = iterate_curve_min; k <= iterate_curve_max; ++k) {
            const IterateSamples actual = iterate_samples(w, k);
            for (std::size_t i = 0; i < actual.size(); ++i) {
                const double want = expected[i][static_cast<std::size_t>(k)];
                ASSERT_TRUE(same_bits(actual[i], want))
                    << "rate position " << position << ", f^" << k << " at x = " << i
                    << "/100: " << full_precision(actual[i]) << ", expected "
                    << full_precision(want);
            }
        }
    }
}

#if COBWEB_HAS_X87_ORACLE
// The x87 with its 64-bit mantissa rounds each operation as the program's extended type does;
// storing to double is the program's rounding to double.
double x87_step(double w, double x) {
    const long double lw = w;
    const long double lx = x;
    const long double c = (1.0L + lw) - lx * lw;
    return static_cast<double>(c * lx);
}

TEST(IterateCurve, EveryRateAgainstTheX87) {
    for (int position = 0; position <= 600; ++position) {
        const double w = static_cast<double>(static_cast<long double>(position) / 200.0L);
        for (int k = iterate_curve_min; k <= iterate_curve_max; ++k) {
            const IterateSamples actual = iterate_samples(w, k);
            for (int i = 0; i <= 400; ++i) {
                double x = static_cast<double>(static_cast<long double>(i) / 100.0L);
                for (int step = 0; step < k; ++step) {
                    x = x87_step(w, x);
                }
                ASSERT_TRUE(same_bits(actual[static_cast<std::size_t>(i)], x))
                    << "rate position " << position << ", f^" << k << " at x = " << i
                    << "/100: " << full_precision(actual[static_cast<std::size_t>(i)]) << ", x87 "
                    << full_precision(x);
            }
        }
    }
}
#endif

// 420 - (Trunc(400 * v) div scale_units) with exact integers, v taken as +-2^40 beyond that.
std::int64_t reference_row(std::int32_t scale_units, double value) {
    const double far = std::ldexp(1.0, 40);
    const double kept = value < -far ? -far : (value > far ? far : value);
    const mpz_class cut(mpq_class(400 * reference::exact(kept)));  // truncates toward zero
    const mpz_class quotient = cut / scale_units;                  // truncates toward zero
    // Through its digits: get_si() is a long, 32 bits on a 32-bit CPU, and rows of values near
    // 2^40 need 48.
    return 420 - std::stoll(quotient.get_str());
}

TEST(IterateCurve, RowsFollowTheCurvesRule) {
    struct Case {
        const char* why;
        std::int32_t scale_units;
        double value;
        std::int64_t row;
    };
    const Case cases[] = {
        {"half a unit of two", 2, 0.5, 320},
        {"cut, not rounded, as the curve's rows are", 2, 0.004, 420},
        {"cut toward zero below the axis", 2, -0.004, 420},
        {"a diverged place lies as far down as 2^40", 2, -infinity, 420 + (400LL << 40) / 2},
        {"beyond 2^40 the same row", 3, -1e300, 420 + (400LL << 40) / 3},
        {"just inside 2^40 its own row", 5, -0x1p39, 420 + (400LL << 39) / 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(iterate_row(c.scale_units, c.value), c.row) << c.why;
        EXPECT_EQ(reference_row(c.scale_units, c.value), c.row) << c.why;
    }
    EXPECT_THROW(iterate_row(0, 0.5), EDivByZero);
}

// The state after the rate bar moved to `position` and b_graph was clicked.
PlotState after_graph(int position) {
    PlotState state;
    state.stored_w = reference::position_value(position, 200);
    graph_command(state, position);
    return state;
}

TEST(IterateCurve, DrawnAfterTheGraphInItsOwnColour) {
    for (const int position : {100, 490, 580, 600}) {
        const PlotState state = after_graph(position);
        RecordingSurface graph;
        plot_sequence(graph, state);
        RecordingSurface without;
        draw_graph(without, state, std::nullopt);
        EXPECT_EQ(without.operations, graph.operations) << "None draws the graph alone";

        const auto expected_values = reference_iterates(state.stored_w);
        for (int k = iterate_curve_min; k <= iterate_curve_max; ++k) {
            std::vector<Operation> expected = graph.operations;
            expected.push_back(testing::pen(clAqua));
            expected.push_back(
                testing::move(20, reference_row(state.scale_units, expected_values[0][k])));
            for (std::size_t j = 1; j <= 400; ++j) {
                expected.push_back(
                    testing::line(20 + static_cast<std::int64_t>(j),
                                  reference_row(state.scale_units, expected_values[j][k])));
            }
            RecordingSurface with;
            draw_graph(with, state, k);
            EXPECT_EQ(with.operations, expected) << "rate position " << position << ", f^" << k;
        }
    }
}

}  // namespace
}  // namespace cobweb
