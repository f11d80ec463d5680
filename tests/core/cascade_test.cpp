// The cascade's rates, delta and alpha against an independent 256-bit reference and the
// literature's digits; its rows, its bounds and its stop.

#include "cascade/cascade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include "numeric/stop_token.h"

#include "cascade/cascade_table.h"
#include "core/cascade_reference.h"
#include "core/exact_reference.h"
#include "core/full_precision.h"

namespace cobweb {
namespace {

using reference::Real;
using testing::full_precision;

// The longest period is then 2^12 = 4096. The expected table text and the delta and alpha digits
// checked at k = 12 are tied to this depth, so changing it means changing them too.
constexpr int tested_depth = 12;

// The static is filled on the first call and shared by the tests that use this depth, so the
// searches run once per process.
const Cascade& cascade_to_depth_12() {
    static const Cascade cascade = *compute_cascade(tested_depth, StopToken());
    return cascade;
}

// Built to the same depth as the cascade, so index k exists here for each row up to tested_depth.
// Static storage also keeps the numbers in place for the pointers that every_rate() hands out.
const reference::CascadeReference& reference_to_depth_12() {
    static const reference::CascadeReference values = reference::cascade_reference(tested_depth);
    return values;
}

// Both kind and k are needed: doubling, superstable and the three window kinds all have a row with
// k = 1. The pointer leads into cascade.rows, so it is good only while that cascade lives
// unchanged; it is null when no row matches, which callers must check first.
const CascadeRow* find_row(const Cascade& cascade, CascadeRowKind kind, int k) {
    for (const CascadeRow& row : cascade.rows) {
        if (row.kind == kind && row.k == k) {
            return &row;
        }
    }
    return nullptr;
}

// Brings the program's value to the reference's 256 bits, so that the subtractions below are not
// themselves rounded to 64 bits, which would hide the error being measured.
Real real(const Extended& value) {
    return Real(reference::exact(value), reference::cascade_bits);
}

std::string decimal(const Real& value) {
    char text[80];
    // F is GMP's mark for an mpf_t argument. Thirty significant digits go well past the 19 or so
    // of a 64-bit value, so a last-place difference shows in the failure message, and with sign,
    // point and exponent they fit in the 80 characters.
    gmp_snprintf(text, sizeof text, "%.30Fg", value.get_mpf_t());
    return text;
}

// |value - exact| in units of the last place of the double `value`.
double double_units_off(double value, const Real& exact) {
    // ilogb gives e with 2^e <= |value| < 2^(e+1), and a double has 52 bits below its leading one.
    // For 2.449 e is 1, so the unit is 2^-51. The value must be finite and not zero, as ilogb has
    // no real exponent for those.
    const double unit = std::ldexp(1.0, std::ilogb(value) - 52);
    return Real(abs(reference::real(value) - exact) / unit).get_d();
}

// The same for the extended value, in its own last place.
double extended_units_off(const Extended& value, const Real& exact) {
    // A 64-bit significand has 63 bits below its leading one: for 2 the exponent is 1 and the unit
    // 2^-62.
    const double unit = std::ldexp(1.0, value.binary_exponent() - 63);
    return Real(abs(real(value) - exact) / unit).get_d();
}

// The error as a share of the exact value, which must not be zero. The reference fills delta and
// alpha with 0 at indices 0 and 1, so those must not be passed here.
double relative_error(const Extended& value, const Real& exact) {
    return Real(abs(real(value) - exact) / abs(exact)).get_d();
}

// `exact` points into the reference and owns nothing, so the reference must outlive the list.
struct ExpectedRate {
    CascadeRowKind kind;
    int k;
    const Real* exact;
};

std::vector<ExpectedRate> every_rate(const reference::CascadeReference& r) {
    std::vector<ExpectedRate> rates;
    // Starts at 1 because doubling[0] is only a filler that keeps index and k equal; the
    // superstable sequence below has a real member at 0, s_0 = 1.
    for (int k = 1; k <= tested_depth; ++k) {
        rates.push_back({CascadeRowKind::doubling, k, &r.doubling[static_cast<std::size_t>(k)]});
    }
    for (int k = 0; k <= tested_depth; ++k) {
        rates.push_back(
            {CascadeRowKind::superstable, k, &r.superstable[static_cast<std::size_t>(k)]});
    }
    rates.push_back({CascadeRowKind::window_onset, 1, &r.onset});
    rates.push_back({CascadeRowKind::window_superstable, 1, &r.window_superstable});
    rates.push_back({CascadeRowKind::window_doubling, 1, &r.window_doubling});
    return rates;
}

TEST(CascadeAgainstReference, EveryRateWithinAUnitInTheLastPlace) {
    const reference::CascadeReference& r = reference_to_depth_12();
    // Checked first, since a reference search that did not settle still returns its last guess,
    // and comparing against that would say nothing about the cascade.
    ASSERT_TRUE(r.ok) << "the reference's own search did not settle";
    const Cascade& cascade = cascade_to_depth_12();
    EXPECT_EQ(cascade.stop_reason, "");
    for (const ExpectedRate& expected : every_rate(r)) {
        const CascadeRow* row = find_row(cascade, expected.kind, expected.k);
        const std::string what =
            std::string(cascade_row_kind_name(expected.kind)) + " " + std::to_string(expected.k);
        ASSERT_NE(row, nullptr) << what;
        // Within a unit of the 64-bit value, so certainly within one of the double's.
        EXPECT_LE(extended_units_off(row->rate, *expected.exact), 1.0)
            << what << ": " << full_precision(row->rate) << " against " << decimal(*expected.exact);
        // One unit of the double is 2^11 = 2048 units of the 64-bit value, so the error allowed
        // above takes up about 0.0005 of this bound. Nearly all the rest is left for the rounding
        // in to_double().
        EXPECT_LE(double_units_off(row->rate.to_double(), *expected.exact), 1.0)
            << what << ": " << full_precision(row->rate.to_double()) << " against "
            << decimal(*expected.exact);
    }
}

// The bound is looser than for the rates because delta divides gaps between nearly equal rates.
// The last gap, s_12 - s_11, is about 5.3e-8, and one unit in the last place of a rate, 2^-62, is
// already about 4e-12 of it.
TEST(CascadeAgainstReference, DeltaAndAlphaWithinTenDigits) {
    const reference::CascadeReference& r = reference_to_depth_12();
    ASSERT_TRUE(r.ok) << "the reference's own search did not settle";
    const Cascade& cascade = cascade_to_depth_12();
    for (int k = 0; k <= tested_depth; ++k) {
        const CascadeRow* row = find_row(cascade, CascadeRowKind::superstable, k);
        ASSERT_NE(row, nullptr) << k;
        // delta_k needs the three rates s_k, s_(k-1) and s_(k-2), so the first is delta_2.
        // Comparing with k >= 2 also fails on a value present where none can be formed, and it
        // guards the dereferences below.
        ASSERT_EQ(row->delta.has_value(), k >= 2) << k;
        ASSERT_EQ(row->alpha.has_value(), k >= 2) << k;
        if (k < 2) {
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(k);
        EXPECT_LE(relative_error(*row->delta, r.delta[i]), 1e-10)
            << "delta_" << k << ": " << full_precision(*row->delta) << " against "
            << decimal(r.delta[i]);
        EXPECT_LE(relative_error(*row->alpha, r.alpha[i]), 1e-10)
            << "alpha_" << k << ": " << full_precision(*row->alpha) << " against "
            << decimal(r.alpha[i]);
    }
}

// The digits textbooks give for the logistic map r*y*(1 - y), r = 1 + w, cut after the last
// one shown ("3.5440903..."): each rate's r lies at or above them and below their next step.
// delta_12 and alpha_12 already round to the same eight digits as Feigenbaum's constants
// 4.669201609... and 2.502907875...: 4.6692016 and 2.5029079.
TEST(CascadeLiterature, TextbookDigits) {
    enum class Value { logistic_r, delta, alpha };
    struct Case {
        CascadeRowKind kind;
        int k;
        Value value;
        double low;
        double high;
    };
    // One unit in the seventh decimal, the last digit listed. For w_2 the value is 1 +
    // 2.44948974... = 3.44948974..., between 3.4494897 and 3.4494898. Rows with equal bounds have
    // whole-number rates and must match exactly. The delta and alpha rows instead span half a step
    // either side of the rounded digits.
    constexpr double step = 1e-7;
    const Case cases[] = {
        {CascadeRowKind::doubling, 1, Value::logistic_r, 3.0, 3.0},
        {CascadeRowKind::doubling, 2, Value::logistic_r, 3.4494897, 3.4494897 + step},
        {CascadeRowKind::doubling, 3, Value::logistic_r, 3.5440903, 3.5440903 + step},
        {CascadeRowKind::doubling, 4, Value::logistic_r, 3.5644072, 3.5644072 + step},
        {CascadeRowKind::doubling, 5, Value::logistic_r, 3.5687594, 3.5687594 + step},
        {CascadeRowKind::doubling, 6, Value::logistic_r, 3.5696916, 3.5696916 + step},
        {CascadeRowKind::superstable, 0, Value::logistic_r, 2.0, 2.0},
        {CascadeRowKind::superstable, 1, Value::logistic_r, 3.2360679, 3.2360679 + step},
        {CascadeRowKind::superstable, 2, Value::logistic_r, 3.4985616, 3.4985616 + step},
        {CascadeRowKind::superstable, 3, Value::logistic_r, 3.5546408, 3.5546408 + step},
        {CascadeRowKind::superstable, 4, Value::logistic_r, 3.5666673, 3.5666673 + step},
        {CascadeRowKind::window_onset, 1, Value::logistic_r, 3.8284271, 3.8284271 + step},
        {CascadeRowKind::window_superstable, 1, Value::logistic_r, 3.8318740, 3.8318740 + step},
        {CascadeRowKind::window_doubling, 1, Value::logistic_r, 3.8414990, 3.8414990 + step},
        {CascadeRowKind::superstable, 12, Value::delta, 4.66920155, 4.66920165},
        {CascadeRowKind::superstable, 12, Value::alpha, 2.50290785, 2.50290795},
    };
    const Cascade& cascade = cascade_to_depth_12();
    for (const Case& c : cases) {
        const CascadeRow* row = find_row(cascade, c.kind, c.k);
        ASSERT_NE(row, nullptr) << cascade_row_kind_name(c.kind) << " " << c.k;
        // Only the rate is shifted by 1, to turn w into the logistic r; delta and alpha are the
        // same for both forms of the map. Rounding in this sum is far below the 1e-7 window. A
        // delta or alpha case must name a superstable row with k of at least 2, or the optional is
        // empty.
        const double value = c.value == Value::logistic_r ? 1 + row->rate.to_double()
                             : c.value == Value::delta    ? row->delta->to_double()
                                                          : row->alpha->to_double();
        EXPECT_GE(value, c.low) << cascade_row_kind_name(c.kind) << " " << c.k << ": "
                                << full_precision(value);
        EXPECT_LE(value, c.high) << cascade_row_kind_name(c.kind) << " " << c.k << ": "
                                 << full_precision(value);
    }
}

// Every CPU gives the same bytes: these were computed on x86-64 and hold on AArch64 and 32-bit
// x86 as well; the tests above say they are right.
TEST(Cascade, SameTableOnEveryCpu) {
    // Compared byte for byte, so a change of one last digit fails here even where the one-unit
    // bounds above would accept it. A change to the columns, the row order or the number format
    // needs new text too.
    EXPECT_EQ(cascade_table(cascade_to_depth_12()),
              "kind,k,period,w,delta,alpha\n"
              "doubling,1,2,2,,\n"
              "doubling,2,4,2.449489742783178,,\n"
              "doubling,3,8,2.5440903595519226,,\n"
              "doubling,4,16,2.5644072660954325,,\n"
              "doubling,5,32,2.5687594195438264,,\n"
              "doubling,6,64,2.5696916098013967,,\n"
              "doubling,7,128,2.5698912593781205,,\n"
              "doubling,8,256,2.5699340183739765,,\n"
              "doubling,9,512,2.5699431760484015,,\n"
              "doubling,10,1024,2.56994513734217,,\n"
              "doubling,11,2048,2.5699455573912493,,\n"
              "doubling,12,4096,2.5699456473529,,\n"
              "superstable,0,1,1,,\n"
              "superstable,1,2,2.23606797749979,,\n"
              "superstable,2,4,2.4985616993277016,4.7089430135405035,2.74382214101914\n"
              "superstable,3,8,2.554640862768825,4.680770998010695,2.547824092432016\n"
              "superstable,4,16,2.5666673798562685,4.662959611114102,2.512029504824908\n"
              "superstable,5,32,2.5692435316371105,4.6684039259184,2.5048169625064554\n"
              "superstable,6,64,2.5697952937499444,4.668953740967623,2.503311714304241\n"
              "superstable,7,128,2.5699134654223483,4.669157181328843,2.5029934296148677\n"
              "superstable,8,256,2.5699387742333055,4.669191002485097,2.50292607910043\n"
              "superstable,9,512,2.569944194608065,4.66919947054778,2.502911751212824\n"
              "superstable,10,1024,2.5699453554864684,4.669201134600262,2.502908702109035\n"
              "superstable,11,2048,2.5699456041110786,4.6692015095167365,2.5029080516582725\n"
              "superstable,12,4096,2.5699456573588564,4.669201587519632,2.5029079128297496\n"
              "window_onset,1,3,2.8284271247461903,,\n"
              "window_superstable,1,3,2.8318740552833157,,\n"
              "window_doubling,1,6,2.841499007543508,,\n");
}

TEST(Cascade, RowsInTableOrderAtEveryDepthBound) {
    for (const int depth : {cascade_depth_min, 3}) {
        const std::optional<Cascade> cascade = compute_cascade(depth, StopToken());
        ASSERT_TRUE(cascade) << depth;
        EXPECT_EQ(cascade->depth, depth);
        EXPECT_EQ(cascade->stop_reason, "") << depth;
        std::string layout;
        // Joining the rows into one string checks order, periods, missing rows and repeated rows
        // in a single comparison, and a failure prints the whole layout.
        for (const CascadeRow& row : cascade->rows) {
            layout += std::string(cascade_row_kind_name(row.kind)) + " " + std::to_string(row.k) +
                      " " + std::to_string(row.period) + (row.delta ? " delta" : "") +
                      (row.alpha ? " alpha" : "") + "; ";
        }
        // These three rows close the table at either depth: the period-3 window is not part of the
        // doubling ladder.
        const std::string window =
            "window_onset 1 3; window_superstable 1 3; window_doubling 1 6; ";
        // Depth 1 has s_0 and s_1 only, too few for a ratio, so no row carries delta or alpha.
        // Depth 3 gives them first at k = 2.
        EXPECT_EQ(layout, depth == 1 ? "doubling 1 2; superstable 0 1; superstable 1 2; " + window
                                     : "doubling 1 2; doubling 2 4; doubling 3 8; "
                                       "superstable 0 1; superstable 1 2; "
                                       "superstable 2 4 delta alpha; "
                                       "superstable 3 8 delta alpha; " +
                                           window);
    }
}

// Tries the nearest depth outside each end, where an off-by-one in the check would show, and then
// that the default lies within the bounds.
TEST(Cascade, DepthOutsideItsBoundsIsRefused) {
    EXPECT_THROW(compute_cascade(cascade_depth_min - 1, StopToken()), std::invalid_argument);
    EXPECT_THROW(compute_cascade(cascade_depth_max + 1, StopToken()), std::invalid_argument);
    EXPECT_LE(cascade_depth_min, cascade_depth_default);
    EXPECT_LE(cascade_depth_default, cascade_depth_max);
}

// The stop is requested before the call, so the outcome does not depend on timing. The answer is
// an empty optional, not a cascade holding the rows found so far.
TEST(Cascade, StopRequestedGivesNothing) {
    StopSource source;
    source.request_stop();
    EXPECT_FALSE(compute_cascade(cascade_depth_max, source.token()));
}

}  // namespace
}  // namespace cobweb
