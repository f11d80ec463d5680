// The growth map and the scroll-bar rules, against the map's steps written out with exact
// rationals: each operation rounded to a 64-bit mantissa, the result once to double.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "model/growth_map.h"
#include "model/plot_state.h"
#include "numeric/bit_cast.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::full_precision;

PlotState with_rate(double w) {
    PlotState state;
    state.stored_w = w;
    return state;
}

bool same_bits(double a, double b) {
    return cobweb::bit_cast<std::uint64_t>(a) == cobweb::bit_cast<std::uint64_t>(b);
}

TEST(PlotState, StartsAllZero) {
    const PlotState state;
    EXPECT_EQ(state.stored_w, 0.0);
    EXPECT_EQ(state.scale_units, 0);
    for (const double sample : state.samples) {
        EXPECT_EQ(sample, 0.0);
    }
}

TEST(Positions, GiveRateAndStartValue) {
    EXPECT_EQ(rate_from_position(0), 0.0);
    EXPECT_EQ(rate_from_position(1), 0.005);
    EXPECT_EQ(rate_from_position(200), 1.0);
    EXPECT_EQ(rate_from_position(600), 3.0);
    EXPECT_EQ(start_from_position(0), 0.0);
    EXPECT_EQ(start_from_position(57), 0.57);
    EXPECT_EQ(start_from_position(200), 2.0);
}

TEST(Positions, EveryPositionIsTheQuotientRoundedTwice) {
    for (int position = 0; position <= 600; ++position) {
        const double expected = reference::position_value(position, 200);
        EXPECT_TRUE(same_bits(rate_from_position(position), expected))
            << "rate position " << position << ": " << full_precision(rate_from_position(position))
            << ", expected " << full_precision(expected);
    }
    for (int position = 0; position <= 200; ++position) {
        const double expected = reference::position_value(position, 100);
        EXPECT_TRUE(same_bits(start_from_position(position), expected))
            << "start position " << position << ": "
            << full_precision(start_from_position(position)) << ", expected "
            << full_precision(expected);
    }
}

TEST(Growth, FixedPointsAndTheRateZero) {
    for (int position = 0; position <= 600; ++position) {
        const PlotState state = with_rate(rate_from_position(position));
        EXPECT_EQ(growth(state, 0.0), 0.0) << "rate position " << position;
        EXPECT_EQ(growth(state, 1.0), 1.0) << "rate position " << position;
    }
    const PlotState still = with_rate(0.0);
    for (const double x : {0.57, -4.0, 1e300, -1e-300, 0.1, 2.0, 1.0 / 3.0}) {
        EXPECT_TRUE(same_bits(growth(still, x), x)) << full_precision(x);
    }
}

TEST(Growth, WorkedValues) {
    struct Case {
        const char* why;
        double w;
        double x;
        double result;
    } const cases[] = {
        {"beyond the hump at w = 3", 3.0, 2.0, -4.0},
        {"and once more", 3.0, -4.0, -64.0},
        {"logistic growth at w = 1", 1.0, 0.5, 0.75},
        // Here the extended intermediates give one unit in the last place more than both
        // double arithmetic and the correctly rounded exact value (0x1.0fff69014b599p-1).
        {"extended intermediates decide the last bit", 0.005, 0.53, 0x1.0fff69014b59ap-1},
        // Here double arithmetic would give 0x1.494d50ebaade5p-7.
        {"extended intermediates avoid a double rounding loss", 0.005, 0.01, 0x1.494d50ebaade6p-7},
    };
    for (const Case& c : cases) {
        const double result = growth(with_rate(c.w), c.x);
        EXPECT_TRUE(same_bits(result, c.result))
            << c.why << ": " << full_precision(result) << ", expected " << full_precision(c.result);
    }
}

TEST(Growth, MatchesStepByStepReferenceOnSeededRandomValues) {
    const std::uint64_t seed = testing::test_seed("growth against the exact reference");
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> rate_position(0, 600);
    std::uniform_real_distribution<double> rate(-1.0, 4.0);
    std::uniform_real_distribution<double> start(-3.0, 3.0);
    std::uniform_int_distribution<int> magnitude(-40, 40);
    int failures = 0;
    for (int i = 0; i < 50'000 && failures < 20; ++i) {
        // Half the cases use the rates the bar gives, half any rate; x ranges from orbit
        // values near the curve to diverging ones.
        const double w = i % 2 == 0 ? rate_from_position(rate_position(random)) : rate(random);
        const double x = std::ldexp(start(random), i % 3 == 0 ? magnitude(random) : 0);
        const double expected = reference::growth(w, x);
        const double actual = growth(with_rate(w), x);
        if (!same_bits(actual, expected)) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", case " << i << ": w " << full_precision(w)
                          << ", x " << full_precision(x) << "\n  growth " << full_precision(actual)
                          << ", expected " << full_precision(expected);
        }
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

// A GrowthMap step takes its straight-line common case and leaves it for the general operators
// where that case does not hold; these operands sit on the seams, and on the roundings that
// carry into the next binade.
TEST(GrowthMap, LeavesTheFastPathsWithoutChangingABit) {
    struct Case {
        const char* why;
        double w;
        double x;
    } const cases[] = {
        {"header example", 3.0, 2.0},
        {"a zero start", 2.9, 0.0},
        {"a negative zero start", 2.9, -0.0},
        {"a subnormal start", 2.9, 0x1p-1074},
        {"x * w too small to share a window with 1 + w", 2.9, 0x1p-80},
        {"x * w just close enough to share it", 2.9, 0x1.8p-62},
        {"1 + w - x * w cancels to zero", 1.0, 2.0},
        {"a result below double's normal range", 0.5, 0x1p-1030},
        {"a negative rate", -0.75, 0.3},
        {"the rate zero", 0.0, 0.57},
        {"a result near double's largest", 1.0, -0x1p511},
        {"x * w shares the window at its lowest place", 2.9, 0x1p-62},
        {"x * w one binade too small for the window", 2.9, 0x1.fffffffffffffp-63},
        {"x * w rounds up into the next binade", 0x1.fffffffffffffp0, 0x1.0000000000001p0},
        // 1 + w - x * w = 2 - 2^-104 rounds up to 2.
        {"the difference rounds up into the next binade", 0x1.0000000000001p0, 0x1p-52},
        // (2 - x) * x = 1 - 2^-106 rounds up to 1.
        {"the second product rounds up into the next binade", 1.0, 0x1.fffffffffffffp-1},
        // (2 - x) * x = 1 - 2^-54 is kept in 64 bits, then a tie for double, which goes to 1.
        {"the rounding to double carries into the next binade", 1.0, 1.0 - 0x1p-27},
        {"the largest start of the map's range", 3.0, 4.0 / 3.0},
    };
    for (const Case& c : cases) {
        const double actual = GrowthMap(c.w)(c.x);
        const double expected = reference::growth(c.w, c.x);
        EXPECT_TRUE(same_bits(actual, expected))
            << c.why << ": w " << full_precision(c.w) << ", x " << full_precision(c.x) << "\n  "
            << full_precision(actual) << ", expected " << full_precision(expected);
    }
    EXPECT_EQ(GrowthMap(3.0)(2.0), -4.0);
}

// Orbits are what the map is iterated on: values that wander over the whole curve, converge or
// cycle, so every step of a few seeded orbits is checked against the reference.
TEST(GrowthMap, FollowsTheReferenceAlongOrbits) {
    const std::uint64_t seed = testing::test_seed("growth map along orbits");
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> rate(0.0, 3.0);
    std::uniform_real_distribution<double> start(0.0, 1.0);
    for (int orbit = 0; orbit < 24; ++orbit) {
        const double w = rate(random);
        const GrowthMap map(w);
        double x = start(random);
        for (int step = 0; step < 400 && x >= 0; ++step) {
            const double expected = reference::growth(w, x);
            const double actual = map(x);
            ASSERT_TRUE(same_bits(actual, expected))
                << "seed " << seed << ": w " << full_precision(w) << ", x " << full_precision(x)
                << "\n  " << full_precision(actual) << ", expected " << full_precision(expected);
            x = actual;
        }
    }
}

}  // namespace
}  // namespace cobweb
