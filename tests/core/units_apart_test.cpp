// Distances in doubles.

#include "orbit/units_apart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/full_precision.h"

namespace cobweb {
namespace {

using testing::full_precision;

// Checks units_apart against a table that counts the steps from one double to the next between two
// values. The rows cover what a subtraction of bit patterns must handle: two zeros, opposite
// signs, spacing that changes at a power of two, infinities and NaN. The order of the arguments
// must not matter.
TEST(UnitsApart, CountsTheDoublesBetween) {
    const double smallest = std::numeric_limits<double>::denorm_min();
    const double largest = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* shows;
        double a;
        double b;
        // The largest true count is 2^64 - 2^53, from one infinity to the other, so the maximum
        // expected for NaN can't be mistaken for a distance.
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

}  // namespace
}  // namespace cobweb
