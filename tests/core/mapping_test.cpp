/*
 * Checks the three functions that turn graph coordinates into pixel columns and rows: x_pix, y_pix
 * and curve_row. Tables of exactly representable or deliberately awkward inputs pin the rounding
 * of each one, since y_pix rounds a scaled value while curve_row cuts twice with integers, and the
 * two can differ by a row. The later tests cover the failures: a zero scale, values outside the
 * signed 64-bit range, infinities and NaN, and the one place where a row saturates. The tests
 * share no state, so they can run in any order.
 */
#include "plot/mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/full_precision.h"
#include "numeric/errors.h"

namespace cobweb {
namespace {

using testing::full_precision;

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(XPix, RoundsHalvesToEven) {
    struct Case {
        const char* why;
        double x;
        std::int64_t column;
    };
    const Case cases[] = {
        {"12.5 goes down to the even 12", 0.125, 32},
        {"37.5 goes up to the even 38", 0.375, 58},
        {"-12.5 goes to -12", -0.125, 8},
        {"-37.5 goes to -38", -0.375, -18},
        {"the origin", 0.0, 20},
        {"one half", 0.5, 70},
        {"x = 2", 2.0, 220},
        {"x = 4, the right end of the curve", 4.0, 420},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(x_pix(c.x), c.column) << c.why << ", x = " << full_precision(c.x);
    }
}

// Rows of y for each scale: the integer quotient 400 div scale_units per unit, rounded with
// halves to even.
TEST(YPix, ScalesByTheIntegerQuotientAndRoundsHalvesToEven) {
    struct Case {
        const char* why;
        std::int32_t scale_units;
        double y;
        std::int64_t row;
    };
    // The row is 420 - round((400 div scale_units) * y). Three units show that the division comes
    // first: 400 div 3 = 133, so y = 3.0 gives 420 - 399 = 21, while a division without the cut
    // would give 20.
    const Case cases[] = {
        {"133 pixels per unit: the first tick", 3, 1.0, 287},
        {"133 pixels per unit: the second tick", 3, 2.0, 154},
        {"133 pixels per unit: one below the curve's top row 20", 3, 3.0, 21},
        {"199.5 goes up to the even 200", 3, 1.5, 220},
        {"200 pixels per unit", 2, 1.0, 220},
        {"100 pixels per unit", 4, 4.0, 20},
        {"80 pixels per unit", 5, 1.0, 340},
        {"one pixel per unit: 0.5 goes down to 0", 400, 0.5, 420},
        {"one pixel per unit: 2.5 goes down to 2", 400, 2.5, 418},
        {"one pixel per unit: -2.5 goes to -2", 400, -2.5, 422},
        {"below the axis", 2, -32.0, 6820},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(y_pix(c.scale_units, c.y), c.row)
            << c.why << ", scale_units " << c.scale_units << ", y = " << full_precision(c.y);
    }
}

// The row is 420 - (Trunc(400 * sample) div scale_units), so the multiplication comes before the
// division. With 3 units a sample of 3.0 therefore reaches row 20, where y_pix stops at 21;
// merging the two mappings would move one of the drawings. Flooring instead of cutting toward zero
// would turn -1.6 into -2 and the row into 421.
TEST(CurveRow, CutsTowardZeroTwice) {
    struct Case {
        const char* why;
        std::int32_t scale_units;
        double sample;
        std::int64_t row;
    };
    const Case cases[] = {
        {"Trunc(1.6) = 1, 1 div 2 = 0: rounding would give 419", 2, 0.004, 420},
        {"Trunc(-1.6) = -1, -1 div 2 = 0: not 421", 2, -0.004, 420},
        {"400 / 3 = 133 1/3 pixels per unit: 133", 3, 1.0, 287},
        {"1200 div 3 = 400: the top row", 3, 3.0, 20},
        {"800 div 3 = 266, where the cobweb's row is 154", 3, 2.0, 154},
        {"1.5 with 3 units: 600 div 3 = 200", 3, 1.5, 220},
        {"the lowest sample of rate 3", 2, -32.0, 6820},
        {"400 * 0.0025 = 1, 1 div 4 = 0", 4, 0.0025, 420},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(curve_row(c.scale_units, c.sample), c.row)
            << c.why << ", scale_units " << c.scale_units
            << ", sample = " << full_precision(c.sample);
    }
}

TEST(Mapping, ScaleZeroDividesByZeroBeforeAnythingElse) {
    // Zero is the scale a fresh PlotState starts with.
    const std::int32_t no_graph = 0;
    // Infinity and NaN raise EInvalidOp when the scale is valid, so getting EDivByZero for them
    // here proves that the divisor is checked before the value is converted.
    for (const double value : {0.0, 1.0, -1.0, 1e300, infinity, std::nan("")}) {
        EXPECT_THROW(y_pix(no_graph, value), EDivByZero) << full_precision(value);
        EXPECT_THROW(curve_row(no_graph, value), EDivByZero) << full_precision(value);
    }
    // Catching by the base class also pins that the exception derives from EMathError; any other
    // type would escape the handler and fail the test.
    try {
        y_pix(no_graph, 1.0);
        ADD_FAILURE() << "y_pix with scale_units 0 did not throw";
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.what(), "Division durch Null");
    }
}

// The largest doubles that still map, and the next ones, which do not: x * 100 (and 400 * y)
// is exact here, so the boundary is the 64-bit range itself. Doubles near 2^56 are 16 apart,
// near 2^54 4 apart.
TEST(Mapping, InvalidOperationExactlyBeyondTheSixtyFourBitRange) {
    const std::int32_t one_unit = 1;            // 400 pixels per unit in both vertical mappings
    const double x_last = 92233720368547744.0;  // * 100 = 2^63 - 1408
    const double x_next = 92233720368547760.0;  // * 100 = 2^63 + 192
    const double y_last = 23058430092136936.0;  // * 400 = 2^63 - 1408
    const double y_next = 23058430092136940.0;  // * 400 = 2^63 + 192
    // These guard the constants: if a pair were not adjacent doubles, the checks below would no
    // longer pin the exact boundary.
    ASSERT_EQ(std::nextafter(x_last, infinity), x_next);
    ASSERT_EQ(std::nextafter(y_last, infinity), y_next);

    // The offset is added after the range check on the product: 2^63 - 1408 + 20 ends in 4420, and
    // the negative one, -(2^63 - 1408) + 20, ends in 4380.
    EXPECT_EQ(x_pix(x_last), 9223372036854774420);
    EXPECT_EQ(x_pix(-x_last), -9223372036854774380);
    EXPECT_THROW(x_pix(x_next), EInvalidOp);
    EXPECT_THROW(x_pix(-x_next), EInvalidOp);

    EXPECT_EQ(y_pix(one_unit, y_last), -9223372036854773980);
    // A negative y adds to 420, giving 2^63 - 1408 + 420 = 2^63 - 988, which still fits, so no
    // saturation takes place here.
    EXPECT_EQ(y_pix(one_unit, -y_last), 9223372036854774820);
    EXPECT_THROW(y_pix(one_unit, y_next), EInvalidOp);
    EXPECT_THROW(y_pix(one_unit, -y_next), EInvalidOp);

    EXPECT_EQ(curve_row(one_unit, y_last), -9223372036854773980);
    EXPECT_EQ(curve_row(one_unit, -y_last), 9223372036854774820);
    EXPECT_THROW(curve_row(one_unit, y_next), EInvalidOp);
    EXPECT_THROW(curve_row(one_unit, -y_next), EInvalidOp);

    for (const double value : {infinity, -infinity, std::nan("")}) {
        EXPECT_THROW(x_pix(value), EInvalidOp) << full_precision(value);
        EXPECT_THROW(y_pix(one_unit, value), EInvalidOp) << full_precision(value);
        EXPECT_THROW(curve_row(one_unit, value), EInvalidOp) << full_precision(value);
    }
    try {
        x_pix(infinity);
        ADD_FAILURE() << "x_pix(inf) did not throw";
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.what(), "Ungültige Gleitkommaoperation");
    }
}

// With one pixel per unit (scale_units 400) y = -2^63 rounds to the smallest 64-bit integer
// itself, and 420 - (-2^63) does not fit: the row saturates instead of overflowing, far below
// the surface either way. 2^63 itself is one past the range.
TEST(Mapping, RowsSaturateAtTheEdgeOfTheRange) {
    const std::int32_t one_pixel = 400;
    const double two_to_63 = 9223372036854775808.0;
    EXPECT_EQ(y_pix(one_pixel, -two_to_63), max64);
    // The double just below 2^63 is 2^63 - 1024, which equals max64 - 1023. Subtracting it from
    // 420 stays inside the range, so this row is exact and only the opposite end saturates.
    EXPECT_EQ(y_pix(one_pixel, std::nextafter(two_to_63, 0.0)), 420 - (max64 - 1023));
    EXPECT_THROW(y_pix(one_pixel, two_to_63), EInvalidOp);
}

}  // namespace
}  // namespace cobweb
