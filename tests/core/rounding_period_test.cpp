// Distances in doubles and the period of a cycle within rounding.

#include "orbit/rounding_period.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/full_precision.h"

namespace cobweb {
namespace {

using testing::full_precision;

TEST(UnitsApart, CountsTheDoublesBetween) {
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double largest = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* shows;
        double a;
        double b;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"equal", 0.3, 0.3, 0},
        {"-0.0 and 0.0 are one value", -0.0, 0.0, 0},
        {"neighbours above 1", 1.0, std::nextafter(1.0, 2.0), 1},
        {"neighbours below 1, half as far apart", std::nextafter(1.0, 0.0), 1.0, 1},
        {"across the power of two: 4 below and 2 above", 0.9999999999999996, 1.0000000000000004, 6},
        {"either order", 1.0000000000000004, 0.9999999999999996, 6},
        {"across zero", -smallest, smallest, 2},
        {"zero to the first subnormal", 0.0, smallest, 1},
        {"the whole range: 2 * (2^63 - 2^52)", -infinity, infinity,
         2 * ((std::uint64_t{1} << 63) - (std::uint64_t{1} << 52))},
        {"largest to infinity", largest, infinity, 1},
        {"NaN is far from everything", std::numeric_limits<double>::quiet_NaN(), 1.0,
         std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(units_apart(c.a, c.b), c.expected)
            << c.shows << ": " << full_precision(c.a) << ", " << full_precision(c.b);
    }
}

double doubles_above(double value, int count) {
    for (int i = 0; i < count; ++i) {
        value = std::nextafter(value, 2.0);
    }
    return value;
}

TEST(RoundingPeriod, SmallestDivisorWithinNoise) {
    const double a = 0.6233991720616247;
    const double b = 1.1962561628700359;
    const int limit = static_cast<int>(rounding_noise_units);
    struct Case {
        const char* shows;
        std::vector<double> cycle;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"no values", {}, 0},
        {"a fixed point", {a}, 1},
        {"two values 6 doubles apart", {0.9999999999999996, 1.0000000000000004}, 1},
        {"a true 2-cycle", {0.5, 1.0}, 2},
        {"4-cycle that is a 2-cycle within rounding",
         {a, b, doubles_above(a, 24), doubles_above(b, 3)},
         2},
        {"the noise limit itself is noise", {a, doubles_above(a, limit)}, 1},
        {"one double more is not", {a, doubles_above(a, limit + 1)}, 2},
        {"6-cycle that is a 3-cycle within rounding",
         {a, b, 0.3, doubles_above(a, 1), doubles_above(b, 1), doubles_above(0.3, 1)},
         3},
        {"6-cycle that is a 2-cycle within rounding",
         {a, b, doubles_above(a, 1), doubles_above(b, 1), doubles_above(a, 2), doubles_above(b, 2)},
         2},
        {"all values must match, not only the first", {a, b, a, doubles_above(b, 2000)}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rounding_period(c.cycle), c.expected) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
