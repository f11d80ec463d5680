// The orbit diagram's pixels: which row a value falls in, and the shading of a tiny picture.

#include "orbit/diagram_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "core/exact_reference.h"
#include "core/full_precision.h"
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
    EXPECT_THROW(render_orbit_diagram({}, 0, 1, 0), std::invalid_argument);
}

Orbit column(OrbitKind kind, std::vector<double> values) {
    Orbit orbit;
    orbit.kind = kind;
    orbit.values = std::move(values);
    return orbit;
}

std::string hex(std::uint32_t pixel) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", pixel);
    return text;
}

// Greys by the fraction f of a column's values in the pixel: darkness 0.4 + 0.6 t with
// t = 1 + log2(f) / 10 clamped to 0 .. 1, level round(255 (1 - darkness)).
TEST(DiagramImage, TinyPictureExactly) {
    constexpr std::uint32_t white = 0xFFFFFFFF;
    constexpr std::uint32_t black = 0xFF000000;    // f = 1
    constexpr std::uint32_t half = 0xFF0F0F0F;     // f = 1/2: t = 0.9, 255 * 0.06 = 15.3
    constexpr std::uint32_t quarter = 0xFF1F1F1F;  // f = 1/4: t = 0.8, 255 * 0.12 = 30.6
    constexpr std::uint32_t single = 0xFF999999;   // f = 1/1024: t = 0, 255 * 0.6 = 153
    constexpr std::uint32_t rarer = 0xFF999999;    // f = 1/2048: t clamped to 0
    constexpr std::uint32_t tint = 0xFFFBE4E4;     // a diverging column
    std::vector<double> chaos(1024, 1.25);         // all but one above the range
    chaos[100] = 0.1;
    std::vector<double> rare(2048, 1.25);
    rare[7] = 0.6;
    const std::vector<Orbit> columns = {
        column(OrbitKind::cycle, {1.0}),
        column(OrbitKind::cycle, {0.25, 0.75}),
        column(OrbitKind::diverges, {}),
        column(OrbitKind::none, chaos),
        column(OrbitKind::none, rare),
        column(OrbitKind::cycle, {0.3, 0.3, 0.2, 0.9}),  // rows 2 (twice), 3, 0
    };
    const DiagramImage image = render_orbit_diagram(columns, 0, 1, 4);
    ASSERT_EQ(image.width, 6);
    ASSERT_EQ(image.height, 4);
    const std::vector<std::uint32_t> expected = {
        black, half,  tint, white,  white, quarter,  // row 0: 0.75 .. 1
        white, white, tint, white,  rarer, white,    // row 1: 0.5 .. 0.75
        white, half,  tint, white,  white, half,     // row 2: 0.25 .. 0.5
        white, white, tint, single, white, quarter,  // row 3: 0 .. 0.25
    };
    ASSERT_EQ(image.pixels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hex(diagram_palette()[image.pixels[i]]), hex(expected[i]))
            << "row " << i / 6 << ", column " << i % 6;
    }
}

TEST(DiagramImage, HeaderExample) {
    const DiagramImage image = render_orbit_diagram({column(OrbitKind::cycle, {1.0})}, 0, 1, 4);
    EXPECT_EQ(image.pixels[0], 0);
    EXPECT_EQ(diagram_palette()[0], 0xFF000000U);
    EXPECT_EQ(diagram_palette()[153], 0xFF999999U);
    EXPECT_EQ(diagram_palette()[white_pixel], 0xFFFFFFFFU);
}

}  // namespace
}  // namespace cobweb
