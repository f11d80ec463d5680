// The period within rounding by stability: the map's cycles found by Newton's method, which of
// them a computed cycle shadows, and the period-doubling cascade as the literature gives it.

#include "orbit/rounding_period.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "model/growth_map.h"
#include "orbit/diagram.h"
#include "orbit/orbit.h"
#include "orbit/periodic_point.h"
#include "orbit/units_apart.h"
#include "support/diagram_columns.h"

namespace cobweb {
namespace {

using testing::full_precision;

// The doubling rates of the logistic map r x (1 - x), r = w + 1, as the literature gives them:
// where the cycle of the period below loses its stability and the doubled one is born.
struct Doubling {
    const char* name;
    double w;
    std::int64_t period_below;  // the attracting cycle's period just below w; twice that above
    // How far the doubled period reaches above w before the next doubling (or the window's
    // end), so that the far rate above stays inside it.
    double far_above;
};
const Doubling doublings[] = {
    {"the fixed point doubles at w = 2 (r = 3)", 2.0, 1, 1e-2},
    {"period 2 doubles at w = sqrt(6) (r = 1 + sqrt 6)", std::sqrt(6.0), 2, 1e-2},
    {"period 4 doubles at r = 3.5440903595519228", 2.5440903595519228, 4, 1e-2},
    // Period 16 gives way to 32 at r = 3.5687594, 0.0043 above.
    {"period 8 doubles at r = 3.5644072660954326", 2.5644072660954326, 8, 2e-3},
    // Period 6 gives way to 12 at r = 3.8445688, 0.0031 above.
    {"the period-3 window doubles at r = 3.8414990075435078", 2.8414990075435078, 3, 2e-3},
};

constexpr std::int64_t million_steps = 1'000'000;

std::string where(double w, double x0) {
    return "w = " + full_precision(w) + ", x0 = " + full_precision(x0);
}

// Every repeating column's period within rounding is the attracting cycle's period on its side
// of the doubling, and that cycle attracts.
void expect_literature_period(const Orbit& orbit, double x0, const Doubling& doubling) {
    if (orbit.kind != OrbitKind::cycle) {
        return;
    }
    const std::int64_t expected =
        orbit.w < doubling.w ? doubling.period_below : 2 * doubling.period_below;
    EXPECT_EQ(orbit.rounding_period, expected) << doubling.name << ": " << where(orbit.w, x0);
    EXPECT_TRUE(orbit.attracting) << doubling.name << ": " << where(orbit.w, x0);
    EXPECT_EQ(orbit.period % expected, 0) << doubling.name << ": " << where(orbit.w, x0);
}

// Under the sanitizers and under emulation a million steps cost much more; there a sample of
// the rates and starts is checked.
#ifdef COBWEB_LONG_ORBITS_SAMPLE_ONLY
constexpr bool whole_sets = false;
#else
constexpr bool whole_sets = true;
#endif

// On both sides of each doubling, close in (1e-5), in between (1e-4) and far (1e-2, or where
// the doubled period ends sooner above), from starts other than 0.5. Each of these orbits
// settles into a cycle within a million steps but one: close below w = 2 the fixed point's
// multiplier is -(1 - 1e-5), and an orbit from afar needs millions of steps, so there the
// start lies next to the fixed point instead.
TEST(RoundingPeriod, EachSideOfTheDoublingsHasTheLiteraturesPeriod) {
    const double starts[] = {0.3, 1.1};
    int orbits = 0;
    for (const Doubling& doubling : doublings) {
        for (const double side : {-1.0, 1.0}) {
            for (const double distance : {1e-5, 1e-4, 1e-2}) {
                const double w =
                    doubling.w +
                    side * (side > 0 ? std::fmin(distance, doubling.far_above) : distance);
                const bool slow = doubling.w == 2.0 && side < 0 && distance == 1e-5;
                for (const double x0 :
                     slow ? std::vector<double>{1.00000001}
                          : std::vector<double>(std::begin(starts), std::end(starts))) {
                    if (!whole_sets && x0 == starts[1]) {
                        continue;
                    }
                    const Orbit orbit = compute_orbit(w, x0, million_steps);
                    ASSERT_EQ(orbit.kind, OrbitKind::cycle)
                        << doubling.name << ": " << where(w, x0);
                    expect_literature_period(orbit, x0, doubling);
                    ++orbits;
                }
            }
        }
    }
    EXPECT_EQ(orbits, whole_sets ? 59 : 30);
}

// The rates where a rule of distances in doubles gave the doubled period, from x0 = 0.5 with
// a million steps: each lies below its doubling, where the parent cycle still attracts.
TEST(RoundingPeriod, BelowTheDoublingTheParentsPeriod) {
    struct Case {
        double w;
        std::int64_t expected;
    };
    const Case cases[] = {
        {1.9995, 1},
        {1.9999, 1},
        {std::sqrt(6.0) - 0.0001, 2},
        {2.5440904 - 0.0003, 4},
        {2.5644073 - 0.0001, 8},
    };
    for (const Case& c : cases) {
        const Orbit orbit = compute_orbit(c.w, 0.5, million_steps);
        ASSERT_EQ(orbit.kind, OrbitKind::cycle) << full_precision(c.w);
        EXPECT_EQ(orbit.period, 2 * c.expected) << full_precision(c.w);
        EXPECT_EQ(orbit.rounding_period, c.expected) << full_precision(c.w);
        EXPECT_TRUE(orbit.attracting) << full_precision(c.w);
        EXPECT_GT(orbit.doubles_apart, 1000U) << full_precision(c.w);
    }
}

// 40 columns in +-0.001 around each doubling, a million steps each: every repeating column.
TEST(RoundingPeriod, EveryRepeatingColumnAroundTheDoublings) {
    const int columns = whole_sets ? 40 : 8;
    int cycles = 0;
    for (const Doubling& doubling : doublings) {
        for (const double x0 : {0.5, 0.8}) {
            if (!whole_sets && x0 != 0.5) {
                continue;
            }
            const DiagramRequest request{.rate_low = doubling.w - 0.001,
                                         .rate_high = doubling.w + 0.001,
                                         .start = x0,
                                         .steps = million_steps,
                                         .columns = columns};
#ifdef COBWEB_NO_THREADS_UNDER_EMULATION
            const unsigned threads = 1;
#else
            const unsigned threads = 0;
#endif
            const std::optional<std::vector<Orbit>> orbits =
                testing::kept_columns(request, {}, nullptr, threads);
            ASSERT_TRUE(orbits);
            for (const Orbit& orbit : *orbits) {
                cycles += orbit.kind == OrbitKind::cycle ? 1 : 0;
                expect_literature_period(orbit, x0, doubling);
            }
        }
    }
    // Nearly all of them settle within a million steps; the check is not vacuous.
    EXPECT_GE(cycles, whole_sets ? 360 : 36);
}

// The rule on cycles given by their values: which of the map's cycles they shadow.
TEST(RoundingPeriod, CyclesAndWhatTheyShadow) {
    // Consecutive values of a chaotic orbit: no cycle of anything.
    std::vector<double> chaos;
    const GrowthMap chaotic_map(2.9);
    for (double x = 0.3; chaos.size() < 4096; x = chaotic_map(x)) {
        chaos.push_back(x);
    }
    struct Case {
        const char* shows;
        double w;
        std::vector<double> cycle;
        RoundingPeriod expected;
    };
    const Case cases[] = {
        {"no values", 1.9, {}, {0, false, 0, 0, 0}},
        {"rounding swings around the fixed point 1 (multiplier 1 - w)",
         1.9,
         {0.9999999999999996, 1.0000000000000004},
         {1, true, 1.0 - 1.9, 1.0, 6}},
        {"rounding stops one double short of the fixed point",
         0.25,
         {0.9999999999999999},
         {1, true, 1.0 - 0.25, 1.0, 0}},
        {"a value farther from the fixed point than rounding can hold it is no shadow of it",
         0.25,
         {0.999},
         {1, false, 0, 0, 0}},
        {"the fixed point 1 repels above w = 2: an orbit sitting on it",
         2.9,
         {1.0},
         {1, false, 0, 0, 0}},
        {"the fixed point 0 repels for w > 0", 1.5, {0.0}, {1, false, 0, 0, 0}},
        {"at w = 0 every value is a neutral fixed point", 0.0, {0.7}, {1, false, 0, 0, 0}},
        {"64 values of a chaotic orbit",
         2.9,
         std::vector<double>(chaos.begin(), chaos.begin() + 64),
         {64, false, 0, 0, 0}},
        {"4096 of them", 2.9, chaos, {4096, false, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RoundingPeriod found = rounding_period(c.w, c.cycle);
        EXPECT_EQ(found.period, c.expected.period) << c.shows;
        EXPECT_EQ(found.attracting, c.expected.attracting) << c.shows;
        EXPECT_EQ(found.multiplier, c.expected.multiplier) << c.shows;
        EXPECT_EQ(found.point, c.expected.point) << c.shows;
        EXPECT_EQ(found.doubles_apart, c.expected.doubles_apart) << c.shows;
    }
}

// Where the fixed point attracts with a multiplier near 1, rounding holds the orbit hundreds
// of doubles short of it (the step w x (1 - x) rounds away), with no spread at all: the margin
// of rounding, not the spread, makes the values its shadow.
TEST(RoundingPeriod, MarginCoversAnOrbitHeldShortBySlowConvergence) {
    const Orbit orbit = compute_orbit(0.001, 0.5, million_steps);
    ASSERT_EQ(orbit.kind, OrbitKind::cycle);
    ASSERT_EQ(orbit.period, 1);
    EXPECT_GT(units_apart(orbit.values[0], 1.0), 100U) << full_precision(orbit.values[0]);
    EXPECT_EQ(orbit.rounding_period, 1);
    EXPECT_TRUE(orbit.attracting);
    EXPECT_EQ(orbit.cycle_point, 1.0);
    EXPECT_EQ(orbit.multiplier, 1.0 - 0.001);
}

// Just past w = 2 the map's own 2-cycle attracts with the multiplier 5 - w^2 at the points
// ((w + 2) +- sqrt((w + 2)(w - 2))) / (2w), worked out here in 256-bit arithmetic.
TEST(RoundingPeriod, TheMapsOwnTwoCycle) {
    for (const double w : {2.01, 2.1, 2.3}) {
        const Orbit orbit = compute_orbit(w, 0.5, million_steps);
        ASSERT_EQ(orbit.kind, OrbitKind::cycle) << w;
        ASSERT_EQ(orbit.period, 2) << w;
        EXPECT_EQ(orbit.rounding_period, 2) << w;
        EXPECT_TRUE(orbit.attracting) << w;
        EXPECT_EQ(orbit.doubles_apart, 0U) << w;
        const mpf_class rate(reference::exact(w), 256);
        const mpf_class multiplier(5 - rate * rate, 256);
        EXPECT_LT(abs(mpf_class(reference::exact(orbit.multiplier), 256) - multiplier), 1e-15) << w;
        const mpf_class root(sqrt(mpf_class((rate + 2) * (rate - 2), 256)), 256);
        const mpf_class low((rate + 2 - root) / (2 * rate), 256);
        const mpf_class high((rate + 2 + root) / (2 * rate), 256);
        const mpf_class point(reference::exact(orbit.cycle_point), 256);
        const mpf_class nearest = orbit.values[0] < 1 ? low : high;
        // The point rounded to double: within half a unit of the last place, 2^-53 here.
        EXPECT_LE(abs(point - nearest), std::ldexp(1.0, -53)) << w;
    }
}

TEST(PeriodicPoint, PassCarriesTheDerivativeAndTheErrorGain) {
    // The header's example: the fixed point 1 at w = 1.5, derivative 1 + w - 2w = -0.5.
    const std::optional<CyclePass> fixed = ExtendedGrowthMap(1.5).pass(Extended(1), 1, 16);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->end, Extended(1));
    EXPECT_EQ(fixed->multiplier, Extended(-0.5));
    EXPECT_EQ(fixed->error_gain, Extended(1));
    // Two steps from 0.5 at w = 2: 0.5 -> 1 -> 1, derivatives 1 + 2 - 2 = 1 and 3 - 4 = -1; a
    // unit error of the first step is carried by the second's |-1|, so the gain is 1 + 1.
    const std::optional<CyclePass> two = ExtendedGrowthMap(2.0).pass(Extended(0.5), 2, 16);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->end, Extended(1));
    EXPECT_EQ(two->multiplier, Extended(-1));
    EXPECT_EQ(two->error_gain, Extended(2));
    // A start below 0 runs off to minus infinity and is given up.
    EXPECT_FALSE(ExtendedGrowthMap(2.9).pass(Extended(-0.5), 64, 16));
}

TEST(PeriodicPoint, NewtonFindsTheCycleAndStopsWhereThereIsNone) {
    const SearchWindow window{Extended(-1), Extended(2), 16};
    const Extended tolerance = Extended(std::ldexp(1.0, -56));
    const ExtendedGrowthMap map(1.9);
    std::int64_t steps_left = 100;
    // The header's example.
    const std::optional<PeriodicPoint> one =
        newton_periodic_point(map, 0.9999999999999996, 1, tolerance, window, steps_left);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->point, Extended(1));
    EXPECT_EQ(one->pass.multiplier, Extended(1.0 - 1.9));
    EXPECT_EQ(steps_left, 98);
    // Steps too few for one pass: nothing, and nothing spent.
    steps_left = 1;
    EXPECT_FALSE(newton_periodic_point(map, 0.9, 2, tolerance, window, steps_left));
    EXPECT_EQ(steps_left, 1);
    // w = 0: every point is fixed, with the slope f^q' - 1 = 0; it closes at once.
    steps_left = 100;
    const std::optional<PeriodicPoint> neutral =
        newton_periodic_point(ExtendedGrowthMap(0.0), 0.7, 3, tolerance, window, steps_left);
    ASSERT_TRUE(neutral);
    EXPECT_EQ(neutral->pass.multiplier, Extended(1));
    // A search that leaves its window ends: from 0.6 the first step, 0.456 / 0.38 to the right,
    // lands at 1.8.
    steps_left = 100;
    EXPECT_FALSE(newton_periodic_point(map, 0.6, 1, tolerance, {Extended(0.4), Extended(0.7), 16},
                                       steps_left));
    EXPECT_EQ(steps_left, 99);
}

}  // namespace
}  // namespace cobweb
