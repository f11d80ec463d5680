// Column rates: the centres of the columns, each a fraction of the range rounded once, against
// exact rationals.

#include "orbit/column_rates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "core/exact_reference.h"

namespace cobweb {
namespace {

// Pins the centres against a literal and exact fractions, then the arguments that must be refused.
TEST(ColumnRates, CentresOfTheColumns) {
    // (2c + 1) / (2 * columns) of the way: 800 columns over 0 .. 3 are 3/800 apart.
    EXPECT_EQ(column_rate(0, 3, 800, 0), 0.001875);
    // Both ends and the two columns either side of the middle; with 800 columns, column 399 is
    // 799/1600 of the way and column 400 is 801/1600.
    for (const int column : {0, 1, 399, 400, 799}) {
        EXPECT_EQ(
            column_rate(0, 3, 800, column),
            reference::range_point(0, 3, 2 * static_cast<std::uint32_t>(column) + 1, 1600, false))
            << column;
    }
    // A single column has its centre at the middle of the range, (2.6 + 3) / 2.
    EXPECT_EQ(column_rate(2.6, 3, 1, 0), 2.8);
    // An empty range, no columns, and an index just past either end all throw; valid columns run
    // from 0 to columns - 1.
    EXPECT_THROW(column_rate(1, 1, 4, 0), std::invalid_argument);
    EXPECT_THROW(column_rate(0, 3, 0, 0), std::invalid_argument);
    EXPECT_THROW(column_rate(0, 3, 4, 4), std::invalid_argument);
    EXPECT_THROW(column_rate(0, 3, 4, -1), std::invalid_argument);
}

TEST(ColumnRates, ResolvableWhileEveryColumnHasItsOwnRate) {
    struct Case {
        const char* shows;
        double low;
        double high;
        int columns;
        bool expected;
    };
    // Doubles from 1 to 2 are 2^-52 apart, so a width of 2^-40 holds 4096 steps. With 2048 columns
    // each centre lands on an odd step; with 4096 it falls midway between doubles, and ties to
    // even give neighbours the same rate.
    const Case cases[] = {
        {"the default range", 0, 3, 800, true},
        {"4096 doubles, every other one", 1, 1 + 0x1p-40, 2048, true},
        {"4096 doubles, centres half-way pair up", 1, 1 + 0x1p-40, 4096, false},
        {"a single column is always its own", 1, 1 + 0x1p-52, 1, true},
        {"two doubles for three columns", 1, 1 + 0x1p-52, 3, false},
        {"an empty range has one rate", 2, 2, 2, false},
        {"1024 subnormals, every other one", 0, 0x1p-1064, 512, true},
        {"1024 subnormals, half-way", 0, 0x1p-1064, 1024, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columns_resolvable(c.low, c.high, c.columns), c.expected) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
