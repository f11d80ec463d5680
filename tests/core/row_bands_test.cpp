// Which row a value falls in: the rows' exact edges, against exact rationals, and the ranges
// too narrow or not ranges at all.

#include "plot/row_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "orbit/diagram_image.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::full_precision;

TEST(RowBands, RowOfAValue) {
    struct Case {
        const char* shows;
        double x_low;
        double x_high;
        int height;
        double value;
        int expected_row;
    };
    const Case cases[] = {
        {"the lower end is in the bottom row", 0, 1, 4, 0.0, 3},
        {"-0.0 is the lower end too", 0, 1, 4, -0.0, 3},
        {"a band's lower edge belongs to it", 0, 1, 4, 0.25, 2},
        {"just below the edge", 0, 1, 4, 0.2499999999999999, 3},
        {"the upper end is in the top row", 0, 1, 4, 1.0, 0},
        {"above the range: no row", 0, 1, 4, 1.0000000000000002, -1},
        {"below the range: no row", 0.5, 1, 4, 0.49999999999999994, -1},
        {"an edge that is no double: 1/3 lies between two", 0, 1, 3, 0x1.5555555555555p-2, 2},
        {"the double above 1/3 is in the next band", 0, 1, 3, 0x1.5555555555556p-2, 1},
        {"one row holds the whole range", 0.25, 0.5, 1, 0.3, 0},
        {"the default range's top", default_x_low, default_x_high, 300, 4.0 / 3.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowBands(c.x_low, c.x_high, c.height).row_of(c.value), c.expected_row)
            << c.shows << ": " << full_precision(c.value);
    }
}

// Band k from the bottom holds lo + (hi - lo) k / H <= v < lo + (hi - lo) (k + 1) / H, and the
// top band hi itself: k = floor((v - lo) H / (hi - lo)) in exact rationals.
int reference_row(double x_low, double x_high, int height, double value) {
    const mpq_class low = reference::exact(x_low);
    const mpq_class high = reference::exact(x_high);
    const mpq_class v = reference::exact(value);
    if (v < low || v > high) {
        return -1;
    }
    const mpq_class position = (v - low) * height / (high - low);
    const mpz_class band = position.get_num() / position.get_den();  // both positive: floor
    return height - 1 - std::min(static_cast<int>(band.get_si()), height - 1);
}

TEST(RowBands, AgreesWithExactRationalsOnRandomValues) {
    std::mt19937_64 random(testing::test_seed("RowBands"));
    std::uniform_int_distribution<int> heights(1, 2000);
    std::uniform_int_distribution<int> shift(0, 48);
    for (int i = 0; i < 300; ++i) {
        const double x_low = std::uniform_real_distribution<double>(0, 1)(random);
        // Ranges from a whole unit down to a few doubles.
        const double x_high = x_low + std::ldexp(1.0, -shift(random)) * (1 + x_low);
        const int height = heights(random);
        const RowBands rows(x_low, x_high, height);
        std::uniform_real_distribution<double> inside(x_low, x_high);
        for (int j = 0; j < 50; ++j) {
            // Values inside, a little outside and right at the band edges' neighbourhood.
            double value = inside(random);
            if (j % 5 == 0) {
                value = std::nextafter(j % 10 == 0 ? x_low : x_high, j % 4 == 0 ? 0.0 : 2.0);
            }
            ASSERT_EQ(rows.row_of(value), reference_row(x_low, x_high, height, value))
                << full_precision(x_low) << " .. " << full_precision(x_high) << ", " << height
                << " rows: " << full_precision(value);
        }
    }
}

TEST(RowBands, ResolvableWhileEveryRowHoldsADouble) {
    EXPECT_TRUE(rows_resolvable(1, 1 + 0x1p-40, 4096));
    EXPECT_FALSE(rows_resolvable(1, 1 + 0x1p-40, 8192));
    EXPECT_TRUE(rows_resolvable(default_x_low, default_x_high, 600));
    EXPECT_TRUE(rows_resolvable(0, 0x1p-1064, 1024));  // subnormals one per row
    EXPECT_FALSE(rows_resolvable(0, 0x1p-1064, 1025));
}

TEST(RowBands, RefusesRangesWithoutRows) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_THROW(RowBands(1, 1, 4), std::invalid_argument);
    EXPECT_THROW(RowBands(-0.5, 1, 4), std::invalid_argument);
    EXPECT_THROW(RowBands(0, infinity, 4), std::invalid_argument);
    EXPECT_THROW(RowBands(0, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
