// One column of the orbit diagram: periods exact and within rounding, the known bifurcation
// structure of the map, the exponent, the cobweb's own repetition, and the text about it.

#include "orbit/orbit.h"
#include "numeric/bit_cast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/full_precision.h"
#include "core/orbit_reference.h"
#include "core/recording_surface.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "orbit/orbit_description.h"

namespace cobweb {
namespace {

using testing::full_precision;

// Rounding leaves these orbits in a cycle of twice the map's period, whose values differ in
// their last bits only; the period within rounding is the map's.
TEST(Orbit, RoundingPeriodOfCyclesSplitByRounding) {
    struct Case {
        const char* shows;
        double w;
        double x0;
        std::int64_t exact_period;
        std::int64_t rounding_period;
        std::uint64_t doubles_apart;  // values rounding_period steps apart, at most
    };
    const Case cases[] = {
        {"fixed point 1 split 6 doubles (4 units of 2^-52)", 1.9, 0.5, 2, 1, 6},
        {"fixed point 1 split 75 doubles (50 units of 2^-52)", 1.99, 0.5, 2, 1, 75},
        {"2-cycle split 24 doubles", 2.44005, 0.37, 4, 2, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const Orbit orbit = compute_orbit(c.w, c.x0, 100000);
        ASSERT_EQ(orbit.kind, OrbitKind::cycle);
        EXPECT_EQ(orbit.period, c.exact_period);
        EXPECT_EQ(orbit.rounding_period, c.rounding_period);
        EXPECT_TRUE(orbit.attracting);
        EXPECT_EQ(orbit.doubles_apart, c.doubles_apart);
        // The split itself, from the exact map's cycle.
        const reference::ReferenceOrbit exact = reference::orbit(c.w, c.x0, 100000);
        ASSERT_EQ(exact.values.size(), static_cast<std::size_t>(c.exact_period));
        std::uint64_t widest = 0;
        for (std::size_t i = 0; i < exact.values.size(); ++i) {
            const double a = exact.values[i];
            const double b = exact.values[(i + static_cast<std::size_t>(c.rounding_period)) %
                                          exact.values.size()];
            // Positive doubles: the difference of their bit patterns counts the doubles between.
            const auto bits_a = cobweb::bit_cast<std::int64_t>(a);
            const auto bits_b = cobweb::bit_cast<std::int64_t>(b);
            widest = std::max<std::uint64_t>(widest,
                                             bits_a > bits_b ? bits_a - bits_b : bits_b - bits_a);
        }
        EXPECT_EQ(widest, c.doubles_apart);
    }
}

// The map's period-doubling cascade in r = w + 1: doublings at w = 2, sqrt(6) ~ 2.449490,
// ~2.544090, ~2.564407, chaos from ~2.569946, and the period-3 window from sqrt(8) ~ 2.828427.
// Each rate lies well inside its range.
TEST(Orbit, PeriodWithinRoundingFollowsTheCascade) {
    struct Case {
        double w;
        std::int64_t rounding_period;
    };
    const Case cases[] = {
        {0.5, 1}, {1.5, 1},  {1.9, 1},   {1.99, 1},  {2.05, 2},   {2.3, 2},  {2.44, 2}, {2.46, 4},
        {2.5, 4}, {2.54, 4}, {2.555, 8}, {2.562, 8}, {2.567, 16}, {2.83, 3}, {2.84, 3},
    };
    for (const Case& c : cases) {
        const Orbit orbit = compute_orbit(c.w, 0.5, 100000);
        ASSERT_EQ(orbit.kind, OrbitKind::cycle) << full_precision(c.w);
        EXPECT_EQ(orbit.rounding_period, c.rounding_period) << full_precision(c.w);
        EXPECT_EQ(orbit.period % orbit.rounding_period, 0) << full_precision(c.w);
    }
}

TEST(Orbit, ChaosShowsTheLastHalfOfItsSteps) {
    const Orbit orbit = compute_orbit(2.9, 0.3, 1501);
    EXPECT_EQ(orbit.kind, OrbitKind::none);
    EXPECT_EQ(orbit.period, 0);
    EXPECT_EQ(orbit.rounding_period, 0);
    EXPECT_EQ(orbit.repeat_step, 0);
    const reference::ReferenceOrbit exact = reference::orbit(2.9, 0.3, 1501);
    ASSERT_EQ(orbit.values.size(), 750U);
    EXPECT_EQ(orbit.values, exact.values);
    EXPECT_EQ(orbit.x_min, *std::min_element(exact.values.begin(), exact.values.end()));
    EXPECT_EQ(orbit.x_max, *std::max_element(exact.values.begin(), exact.values.end()));
    EXPECT_GT(orbit.lyapunov, 0);
}

// Below w = 2 the orbit settles on the fixed point 1, where the derivative is 1 - w.
TEST(Orbit, ExponentAtTheFixedPointIsLogOfOneMinusRate) {
    for (int position = 1; position < 400; position += 3) {
        const double w = position / 200.0;
        const Orbit orbit = compute_orbit(w, 0.5, 100000);
        ASSERT_EQ(orbit.kind, OrbitKind::cycle) << full_precision(w);
        ASSERT_EQ(orbit.rounding_period, 1) << full_precision(w);
        if (position == 200) {
            // w = 1: the fixed point is superstable, a factor is exactly 0.
            EXPECT_EQ(orbit.lyapunov, -std::numeric_limits<double>::infinity());
        } else {
            EXPECT_NEAR(orbit.lyapunov, std::log(std::fabs(1 - w)), 1e-9) << full_precision(w);
        }
    }
}

TEST(Orbit, ExponentOfFullChaosIsLogTwo) {
    const Orbit orbit = compute_orbit(3.0, 0.3, 1'000'000);
    ASSERT_EQ(orbit.kind, OrbitKind::none);
    EXPECT_NEAR(orbit.lyapunov, std::log(2.0), 0.01);
}

TEST(Orbit, DivergingColumnHasNoValues) {
    const Orbit orbit = compute_orbit(3.0, 1.5, 1500);
    EXPECT_EQ(orbit.kind, OrbitKind::diverges);
    EXPECT_EQ(orbit.repeat_step, 1);
    EXPECT_TRUE(orbit.values.empty());
    EXPECT_FALSE(orbit.shows_values);
    EXPECT_EQ(orbit.period, 0);
    EXPECT_EQ(orbit.rounding_period, 0);
}

// With a step limit of 1 an orbit without a repetition shows floor(1/2) = 0 values, and so has
// no range and no exponent; one that repeats at step 1 still shows its cycle.
TEST(Orbit, OneStepShowsOnlyACycle) {
    const Orbit moving = compute_orbit(2.9, 0.3, 1);
    EXPECT_EQ(moving.kind, OrbitKind::none);
    EXPECT_FALSE(moving.shows_values);
    EXPECT_TRUE(moving.values.empty());
    const Orbit fixed = compute_orbit(2.9, 1.0, 1);
    EXPECT_EQ(fixed.kind, OrbitKind::cycle);
    EXPECT_EQ(fixed.repeat_step, 1);
    EXPECT_TRUE(fixed.shows_values);
    EXPECT_EQ(fixed.values, std::vector<double>{1.0});
    EXPECT_EQ(fixed.x_min, 1.0);
    EXPECT_DOUBLE_EQ(fixed.lyapunov, std::log(1.9));
}

TEST(Orbit, HeaderExample) {
    const Orbit orbit = compute_orbit(1.9, 0.5, 1500);
    ASSERT_EQ(orbit.kind, OrbitKind::cycle);
    EXPECT_EQ(orbit.period, 2);
    EXPECT_EQ(orbit.rounding_period, 1);
    EXPECT_TRUE(orbit.attracting);
    EXPECT_EQ(orbit.multiplier, 1.0 - 1.9);  // exact in double: the operands are within 2x
    EXPECT_EQ(orbit.cycle_point, 1.0);
    EXPECT_EQ(orbit.doubles_apart, 6U);
    EXPECT_EQ(orbit.x_min, 0.9999999999999996);
    EXPECT_EQ(orbit.x_max, 1.0000000000000004);
}

TEST(Orbit, RefusesWhatHasNoOrbit) {
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(compute_orbit(nan, 0.5, 1500), std::invalid_argument);
    EXPECT_THROW(compute_orbit(infinity, 0.5, 1500), std::invalid_argument);
    EXPECT_THROW(compute_orbit(2.0, nan, 1500), std::invalid_argument);
    EXPECT_THROW(compute_orbit(2.0, -infinity, 1500), std::invalid_argument);
    EXPECT_THROW(compute_orbit(2.0, 0.5, 0), std::invalid_argument);
}

// The cobweb from the same bar positions says "Wiederholung" one step after the value
// repeats: its step k draws the point (x_{k-1}, x_k), which first equals an earlier point at
// k = m + 1. Its start point (x0, 0) is met one step sooner when x_1 = 0.
TEST(Orbit, CobwebRepeatsOneStepLater) {
    int cycles = 0;
    for (int rate_position = 0; rate_position <= 600; rate_position += 5) {
        PlotState state;
        graph_command(state, rate_position);
        state.stored_w = rate_from_position(rate_position);
        for (const int start_position : {0, 23, 50, 111, 200}) {
            const double x0 = start_from_position(start_position);
            const Orbit orbit = compute_orbit(state.stored_w, x0, 1500);
            if (orbit.kind != OrbitKind::cycle || orbit.repeat_step + 1 > 1500) {
                continue;
            }
            ++cycles;
            testing::RecordingSurface surface;
            MemoryHistory history;
            cobweb_command(state, start_position, surface, history);
            const bool start_met_at_once = growth(state.stored_w, x0) == 0;
            const std::int64_t expected_step = start_met_at_once ? 1 : orbit.repeat_step + 1;
            const std::string where = "rate position " + std::to_string(rate_position) +
                                      ", start position " + std::to_string(start_position);
            ASSERT_GE(history.lines.size(), 2U) << where;
            EXPECT_EQ(history.lines.back(), "Wiederholung") << where;
            const std::string& last_step = history.lines[history.lines.size() - 2];
            EXPECT_EQ(last_step.substr(0, last_step.find(' ')), std::to_string(expected_step))
                << where;
        }
    }
    EXPECT_GT(cycles, 300);  // most of these orbits repeat; the check is not vacuous
}

TEST(OrbitDescription, OneLinePerKind) {
    Orbit cycle;
    cycle.kind = OrbitKind::cycle;
    cycle.period = 2;
    cycle.rounding_period = 2;
    cycle.repeat_step = 41;
    cycle.attracting = true;
    cycle.multiplier = 0.5;
    Orbit split = cycle;
    split.period = 2;
    split.rounding_period = 1;
    split.repeat_step = 57;
    split.multiplier = 1 - 1.9995;
    split.doubles_apart = 1500;
    Orbit split_cycle = split;
    split_cycle.period = 4;
    split_cycle.rounding_period = 2;
    split_cycle.multiplier = -0.99995101;
    split_cycle.doubles_apart = 35818;
    Orbit split_strongly = split;
    split_strongly.multiplier = -0.3;
    split_strongly.doubles_apart = 1;
    Orbit repelling = cycle;
    repelling.period = 1;
    repelling.rounding_period = 1;
    repelling.repeat_step = 1;
    repelling.attracting = false;
    repelling.multiplier = 0;
    repelling.w = 2.9;
    repelling.x_min = repelling.x_max = 0.6;
    Orbit none;
    none.kind = OrbitKind::none;
    Orbit diverges;
    diverges.kind = OrbitKind::diverges;
    diverges.repeat_step = 7;
    const NumberFormat comma = NumberFormat::with_separator(",");
    struct Case {
        const char* shows;
        const Orbit& orbit;
        const char* expected;
        std::int64_t step_limit = 1500;
        NumberFormat format = {};
    };
    const Case cases[] = {
        {"the cycle as it is", cycle, "cycle of period 2, reached at step 41"},
        {"a fixed point that rounding keeps swinging", split,
         "cycle of period 1, reached at step 57 \u2014 the exact cycle of the program's "
         "arithmetic has period 2, its values only 1500 doubles apart, kept alive by rounding "
         "because the fixed point is only weakly attracting (multiplier -0.9995)"},
        {"the multiplier in the reader's form", split,
         "cycle of period 1, reached at step 57 \u2014 the exact cycle of the program's "
         "arithmetic has period 2, its values only 1500 doubles apart, kept alive by rounding "
         "because the fixed point is only weakly attracting (multiplier -0,9995)",
         1500, comma},
        {"a cycle of period 2 split into 4", split_cycle,
         "cycle of period 2, reached at step 57 \u2014 the exact cycle of the program's "
         "arithmetic has period 4, its values only 35818 doubles apart, kept alive by rounding "
         "because the cycle is only weakly attracting (multiplier -0.99995)"},
        {"a strongly attracting fixed point is not called weak", split_strongly,
         "cycle of period 1, reached at step 57 \u2014 the exact cycle of the program's "
         "arithmetic has period 2, its values only 1 double apart, kept alive by rounding "
         "around the attracting fixed point (multiplier -0.3)"},
        {"no attracting cycle near the values", repelling,
         "cycle of period 1, reached at step 1, but not attracting: the map has no attracting "
         "cycle near these values, so rounding made this repetition in a chaotic orbit, or the "
         "orbit sits exactly on a cycle that does not attract"},
        {"no repetition", none, "no repetition within 1500 steps"},
        {"one step", none, "no repetition within 1 step", 1},
        {"divergence", diverges, "diverges at step 7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe_orbit(c.orbit, c.step_limit, c.format), c.expected) << c.shows;
    }
}

// Where the map keeps a value with no rounding at all, the text says the orbit sits on that
// fixed point instead of offering rounding as a cause.
TEST(OrbitDescription, ExactFixedPointsAreNamedAsSuch) {
    const std::string repelling_zero =
        "cycle of period 1, reached at step 1, but not attracting: the orbit sits exactly on the "
        "fixed point 0, which the map keeps without rounding at every rate, and which does not "
        "attract";
    struct Case {
        const char* shows;
        double w;
        double x0;
        std::string expected;
    };
    const Case cases[] = {
        {"x0 = 0 in the chaotic range", 2.9, 0, repelling_zero},
        {"x0 = 0 at a small rate", 0.25, 0, repelling_zero},
        {"x0 = 1 where 1 repels", 2.5, 1,
         "cycle of period 1, reached at step 1, but not attracting: the orbit sits exactly on the "
         "fixed point 1, which the map keeps without rounding at every rate, and which does not "
         "attract"},
        {"x0 = 1 where 1 attracts", 1.5, 1, "cycle of period 1, reached at step 1"},
        {"w = 0 keeps every start", 0, 0.5,
         "cycle of period 1, reached at step 1, but not attracting: at w = 0 the map leaves every "
         "value as it is, so the orbit sits exactly on a fixed point, which does not attract"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe_orbit(compute_orbit(c.w, c.x0, 1500), 1500, NumberFormat{}), c.expected)
            << c.shows;
    }
}

// As many decimals as it takes to see how far the multiplier lies from -1 or 1, at least one.
TEST(OrbitDescription, MultiplierText) {
    struct Case {
        const char* shows;
        double multiplier;
        const char* expected;
    };
    const Case cases[] = {
        {"1 - 1.9995, just below -0.9995 in double", 1 - 1.9995, "-0.9995"},
        {"5e-4 from 1 shows at the fourth decimal", 0.9995, "0.9995"},
        {"4e-5 from 1 at the fifth", 1 - 4e-5, "0.99996"},
        {"exactly 1e-3 from 1 at the third", 0.999, "0.999"},
        {"far from 1: one decimal", -0.3, "-0.3"},
        {"a tenth from 1 is the first decimal", 1 - 1.9, "-0.9"},
        {"superstable", 0.0, "0.0"},
        {"as close as double comes, 1.1e-16: the sixteenth decimal", std::nextafter(1.0, 0.0),
         "0.9999999999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(multiplier_text(c.multiplier, NumberFormat{}), c.expected) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
