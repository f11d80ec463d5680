// Fractions of a range of doubles rounded once, against exact rationals.

#include "numeric/range_point.h"
#include "numeric/bit_cast.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <utility>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::full_precision;

// Checks range_point, which gives the point numerator/denominator of the way from low to high as a
// double rounded once, to nearest or up. The helper compares one result with the value from exact
// rationals; a table of edge cases and 20000 random ranges both go through it, in both roundings.
// Fixed examples and refused arguments are checked directly.
void expect_reference(double low, double high, std::uint32_t numerator, std::uint32_t denominator,
                      RangeRounding rounding) {
    const double found = range_point(low, high, numerator, denominator, rounding);
    const double expected =
        reference::range_point(low, high, numerator, denominator, rounding == RangeRounding::up);
    // Comparing bits is stricter than comparing doubles, since 0.0 and -0.0 would be equal as
    // numbers. A failed ASSERT leaves only this helper, so the calling loop goes on to its next
    // case.
    ASSERT_EQ(cobweb::bit_cast<std::uint64_t>(found), cobweb::bit_cast<std::uint64_t>(expected))
        << full_precision(low) << " .. " << full_precision(high) << " at " << numerator << "/"
        << denominator << (rounding == RangeRounding::up ? " up" : " nearest") << ": "
        << full_precision(found) << " vs " << full_precision(expected);
}

TEST(RangePoint, HeaderExamples) {
    EXPECT_EQ(range_point(0, 3, 1, 1600, RangeRounding::nearest), 0.001875);
    // The binary digits of 1/3 repeat 0101 without end. What is cut off is less than half a unit,
    // so nearest keeps the last digit 5 and up moves on to 6.
    EXPECT_EQ(range_point(0, 1, 1, 3, RangeRounding::up), 0x1.5555555555556p-2);
    EXPECT_EQ(range_point(0, 1, 1, 3, RangeRounding::nearest), 0x1.5555555555555p-2);
}

TEST(RangePoint, RoundsAsTheExactValue) {
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double largest = std::numeric_limits<double>::max();
    struct Case {
        const char* shows;
        double low;
        double high;
        std::uint32_t numerator;
        std::uint32_t denominator;
    };
    // In the first tie the exact value is 1 + 2^-53, half-way between two doubles: nearest gives
    // the even one, 1, and up gives 1 + 2^-52. In the row for the whole range of doubles the
    // fraction is exactly one half, written with numbers that nearly fill 32 bits.
    const Case cases[] = {
        {"the ends themselves", 0.25, 2.75, 0, 7},
        {"the upper end", 0.25, 2.75, 7, 7},
        {"half-way between neighbours: a tie, to the even one", 1.0, 1.0 + 0x1p-52, 1, 2},
        {"a quarter of a unit rounds down, three quarters up", 1.0, 1.0 + 0x1p-52, 3, 4},
        {"subnormal range: half of the smallest step is a tie", 0.0, smallest, 1, 2},
        {"three halves of the smallest step", 0.0, 3 * smallest, 1, 2},
        {"into the normal range from zero", 0.0, 0x1p-1020, 1, 3},
        {"the whole range of doubles", 0.0, largest, 2'147'483'647, 4'294'967'294},
        {"near the top of the doubles", largest / 2, largest, 1, 3},
        {"a range below the smallest normal", 0x1p-1040, 0x1p-1030, 999, 1000},
        {"a zoomed range of a few units", 2.5, 2.5 + 0x1p-50, 5, 16},
        {"the largest denominator", 0.0, 3.0, 4'294'967'295U, 4'294'967'295U},
        {"an empty range", 1.5, 1.5, 1, 3},
    };
    for (const Case& c : cases) {
        // The helper's failures all report the same source line, so the trace is what names the
        // row.
        SCOPED_TRACE(c.shows);
        expect_reference(c.low, c.high, c.numerator, c.denominator, RangeRounding::nearest);
        expect_reference(c.low, c.high, c.numerator, c.denominator, RangeRounding::up);
    }
}

// A random double in [0, 3] with its exponent spread over the whole range, so that values near
// zero, subnormals and large ones all come.
double random_rate(std::mt19937_64& random) {
    // The shift clears the sign bit and leaves 63 random bits, so the exponent is spread evenly
    // instead of the value.
    const std::uint64_t bits = random() >> 1;  // any non-negative finite or not
    const double value = cobweb::bit_cast<double>(bits);
    // The finite check is needed for NaN, for which value > 3 is false. Rejected patterns are
    // replaced by an even draw from 0 to 1.5, doubled.
    if (!std::isfinite(value) || value > 3) {
        return std::ldexp(std::uniform_real_distribution<double>(0, 1.5)(random), 1);
    }
    return value;
}

TEST(RangePoint, AgreesWithExactRationalsOnRandomRanges) {
    std::mt19937_64 random(testing::test_seed("RangePoint"));
    std::uniform_int_distribution<std::uint32_t> columns(1, 5000);
    std::uniform_int_distribution<int> units(1, 40);
    for (int i = 0; i < 20000; ++i) {
        double low = random_rate(random);
        double high = random_rate(random);
        // Every fourth range restarts high at low and moves it up 1 to 40 neighbouring doubles.
        // Since low is at most 3, stepping toward 4.0 always goes upward.
        if (i % 4 == 0) {
            // A range only a few doubles wide: zooming in as far as double allows.
            high = low;
            for (int u = units(random); u > 0; --u) {
                high = std::nextafter(high, 4.0);
            }
        }
        // The two draws come in either order, and range_point throws when low is above high.
        if (high < low) {
            std::swap(low, high);
        }
        // The denominator starts at 1 because zero is refused; the numerator may equal it, so both
        // ends of a range come up too.
        const std::uint32_t denominator = columns(random);
        const std::uint32_t numerator =
            std::uniform_int_distribution<std::uint32_t>(0, denominator)(random);
        expect_reference(low, high, numerator, denominator, RangeRounding::nearest);
        expect_reference(low, high, numerator, denominator, RangeRounding::up);
    }
}

TEST(RangePoint, RefusesRangesItDoesNotHandle) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_THROW(range_point(-0.5, 1, 1, 2, RangeRounding::nearest), std::invalid_argument);
    // Reversed ends are refused, while equal ends are a valid empty range, as the table above
    // shows.
    EXPECT_THROW(range_point(2, 1, 1, 2, RangeRounding::nearest), std::invalid_argument);
    EXPECT_THROW(range_point(0, infinity, 1, 2, RangeRounding::nearest), std::invalid_argument);
    // Comparisons with NaN are false, so tests such as low < 0 or high < low would not catch it.
    EXPECT_THROW(range_point(std::nan(""), 1, 1, 2, RangeRounding::nearest), std::invalid_argument);
    EXPECT_THROW(range_point(0, 1, 3, 2, RangeRounding::nearest), std::invalid_argument);
    // Here the numerator is not above the denominator, so the zero denominator has to be caught on
    // its own.
    EXPECT_THROW(range_point(0, 1, 0, 0, RangeRounding::nearest), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
