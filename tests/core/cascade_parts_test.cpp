// The cascade's parts: where the ladder starts each search and which rates it refuses, Newton's
// searches that settle and those that cannot, and the rows as text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include "numeric/stop_token.h"

#include "cascade/cascade.h"
#include "cascade/cascade_table.h"
#include "cascade/cycle_rate.h"
#include "cascade/rate_ladder.h"
#include "cascade/superstable_rate.h"
#include "core/cascade_reference.h"
#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

using testing::full_precision;

// The rungs above w_1 = 2, to 16 digits, from the literature's logistic r less one.
const double rungs[] = {
    2.2360679774997897,  // s_1
    2.4494897427831781,  // w_2
    2.4985616993277015,  // s_2
    2.5440903595519229,  // w_3
    2.5546408627688249,  // s_3
    2.5644072660954326,  // w_4
    2.5666673798562685,  // s_4
    2.5687594195438264,  // w_5
    2.5692435316371103,  // s_5
};

// Each start lies nearer the next rung than a fifth of the gap to it: close enough for Newton's
// method, and far from the rung below, whose rate also solves the superstable equation.
TEST(RateLadder, EachStartLiesWithinAFifthOfTheGap) {
    RateLadder ladder;
    for (const double rung : rungs) {
        const double start = ladder.next_start().to_double();
        const double top = ladder.top().to_double();
        EXPECT_LT(std::fabs(start - rung), (rung - top) / 5)
            << "start " << full_precision(start) << " for " << full_precision(rung);
        ladder.climb(Extended(rung));
    }
}

TEST(RateLadder, RefusesRatesItCannotTellApart) {
    // The first ladder's top is w_1 = 2, whose last place is 2^-62.
    const Extended unit = Extended(std::ldexp(1.0, -62));
    const Extended top(2);
    struct Case {
        const char* shows;
        Extended rate;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"the top itself", top,
         "s_1 lies only 0 units in the last place above w_1, too close for the 64-bit arithmetic "
         "to tell the two apart"},
        {"one unit short of the least gap", top + unit * Extended(minimum_gap_units - 1),
         "s_1 lies only 1048575 units in the last place above w_1, too close for the 64-bit "
         "arithmetic to tell the two apart"},
        {"the least gap", top + unit * Extended(minimum_gap_units), nullptr},
        {"far above", Extended(2.236), nullptr},
        {"a unit below", top - unit, "s_1 settled below w_1, on another root of its equation"},
        {"the rung below", Extended(1), "s_1 settled below w_1, on another root of its equation"},
        {"not a number", Extended(std::numeric_limits<double>::quiet_NaN()),
         "s_1 is not a finite number"},
    };
    const RateLadder ladder;
    for (const Case& c : cases) {
        const std::optional<std::string> refusal = ladder.refusal(c.rate, "s_1", "w_1");
        EXPECT_EQ(refusal.value_or("accepted"), c.refusal ? c.refusal : "accepted") << c.shows;
    }
}

mpf_class real(const Extended& value) {
    return mpf_class(reference::exact(value), reference::cascade_bits);
}

double units_off(const Extended& value, const mpf_class& exact) {
    const double unit = std::ldexp(1.0, value.binary_exponent() - 63);
    return mpf_class(abs(real(value) - exact) / unit).get_d();
}

TEST(NewtonSearch, TheHeadersExamplesSettleOnTheClosedForms) {
    const RateSearch s_1 = find_superstable_rate(2, Extended(2.2), StopToken());
    ASSERT_EQ(s_1.outcome, SearchOutcome::settled);
    EXPECT_LE(units_off(s_1.rate, reference::square_root(5)), 1.0) << full_precision(s_1.rate);
    const RateSearch w_2 = find_cycle_rate(2, Extended(-1), Extended(2.45), StopToken());
    ASSERT_EQ(w_2.outcome, SearchOutcome::settled);
    EXPECT_LE(units_off(w_2.rate, reference::square_root(6)), 1.0) << full_precision(w_2.rate);

    // The residuals' own examples: x_c = 1 is the fixed point at w = 1, and at w = 2 the fixed
    // point 1 has slope 1 - w = -1.
    const SuperstableResidual at_one = superstable_residual(Extended(1), 8);
    EXPECT_EQ(at_one.value, Extended(0)) << full_precision(at_one.value);
    const CycleResidual at_two =
        cycle_residual(ExtendedPair(Extended(1)), Extended(2), 1, Extended(-1));
    EXPECT_EQ(at_two.return_gap, Extended(0));
    EXPECT_EQ(at_two.multiplier_gap, Extended(0));
    EXPECT_EQ(at_two.multiplier, Extended(-1));
    EXPECT_EQ(at_two.end_rate, Extended(0));
}

// At w = 10 the orbit from the top runs off to minus infinity, squaring its size each step, and
// overflows within 64 steps: no finite step, so the search ends at once as unsettled instead of
// wandering for ever. A stop ends it before its first orbit.
TEST(NewtonSearch, SearchesThatCannotSettleEnd) {
    const Extended far(10);
    EXPECT_EQ(find_superstable_rate(64, far, StopToken()).outcome, SearchOutcome::unsettled);
    EXPECT_EQ(find_cycle_rate(64, Extended(-1), far, StopToken()).outcome,
              SearchOutcome::unsettled);
    StopSource source;
    source.request_stop();
    EXPECT_EQ(find_superstable_rate(4, Extended(2.5), source.token()).outcome,
              SearchOutcome::stopped);
    EXPECT_EQ(find_cycle_rate(4, Extended(-1), Extended(2.5), source.token()).outcome,
              SearchOutcome::stopped);
}

TEST(CascadeTable, RowsAsText) {
    const Extended not_a_double = Extended(1) + Extended(std::ldexp(1.0, -60));
    struct Case {
        CascadeRow row;
        const char* line;
    };
    const Case cases[] = {
        {{CascadeRowKind::doubling, 1, 2, Extended(2), std::nullopt, std::nullopt},
         "doubling,1,2,2,,\n"},
        {{CascadeRowKind::superstable, 2, 4, Extended(2.5), Extended(4.75), Extended(-0.5)},
         "superstable,2,4,2.5,4.75,-0.5\n"},
        {{CascadeRowKind::window_onset, 1, 3, Extended(0.1), std::nullopt, std::nullopt},
         "window_onset,1,3,0.1,,\n"},
        // 1 + 2^-60 is written as its double, 1.
        {{CascadeRowKind::window_superstable, 1, 3, not_a_double, std::nullopt, std::nullopt},
         "window_superstable,1,3,1,,\n"},
        {{CascadeRowKind::window_doubling, 1, 6, Extended(2.841499007543508), std::nullopt,
          std::nullopt},
         "window_doubling,1,6,2.841499007543508,,\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cascade_table_row(c.row), c.line);
    }
    EXPECT_EQ(cascade_table_header(), "kind,k,period,w,delta,alpha\n");
}

TEST(CascadeTable, ReadableColumnsLineUp) {
    Cascade cascade;
    cascade.depth = 2;
    cascade.rows = {
        {CascadeRowKind::doubling, 1, 2, Extended(2), std::nullopt, std::nullopt},
        {CascadeRowKind::superstable, 12, 4096, Extended(2.5), Extended(4.75), Extended(0.125)},
    };
    EXPECT_EQ(cascade_text(cascade),
              "Period-doubling cascade of x -> x + w*x*(1 - x), depth 2 (logistic r = 1 + w)\n"
              "\n"
              "kind          k  period  w    delta  alpha\n"
              "doubling      1       2  2\n"
              "superstable  12    4096  2.5  4.75   0.125\n");
}

TEST(RoundTripText, ShortestDigitsThatReadBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {2.449489742783178, "2.449489742783178"},
        {std::nextafter(2.449489742783178, 3.0), "2.4494897427831783"},
        {1e-7, "1e-07"},
        {-0.0, "-0"},
        {-std::numeric_limits<double>::denorm_min(), "-5e-324"},
        {-std::numeric_limits<double>::min(), "-2.2250738585072014e-308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_trip_text(c.value), c.text) << full_precision(c.value);
    }
}

}  // namespace
}  // namespace cobweb
