// The diagram's ranges: the geometry the desktop window and the page zoom by.
#include "orbit/diagram_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace cobweb {
namespace {

// The %a form writes a double exactly in hexadecimal, so two values that differ only in their last
// bit still print differently in a failure message.
std::string hex(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

TEST(DiagramRange, RectanglesGiveExactEdges) {
    // The map spans rates 0 to 3 and x 0 to 4/3. Columns 200 and 400 of 600 give 3 * 200/600 = 1
    // and 3 * 400/600 = 2.
    EXPECT_EQ(rectangle_range(whole_map(), 600, 400, 200, 400, 0, 400),
              (DiagramRange{1, 2, 0, 4.0 / 3.0}));
    EXPECT_EQ(rectangle_range(whole_map(), 800, 400, 0, 800, 0, 400), whole_map())
        << "the whole picture is the range itself";
    // Vertical positions count up from the low x: 200 of 400 is 4/3 * 1/2 = 2/3, so this is the
    // upper half.
    EXPECT_EQ(rectangle_range(whole_map(), 800, 400, 0, 800, 200, 400),
              (DiagramRange{0, 3, 2.0 / 3.0, 4.0 / 3.0}));
    EXPECT_EQ(rectangle_range(whole_map(), 800, 400, 900, 1000, 0, 400), std::nullopt)
        << "outside the picture on the right: empty";
    // Two doubles apart, three columns: the edges round to the same double.
    const double one = 1;
    // In units of the spacing above 1 the range is 2 wide, so the edges of the middle column lie
    // at 2/3 and 4/3. Both round to 1, which leaves no width and so no range.
    const double next = std::nextafter(std::nextafter(one, 2.0), 2.0);
    EXPECT_EQ(rectangle_range({one, next, 0, 1}, 3, 10, 1, 2, 0, 10), std::nullopt);
}

TEST(DiagramRange, ScalingKeepsThePointAndStaysInsideTheMap) {
    struct Case {
        const char* what;
        DiagramRange range;
        double factor, rate_fraction, x_fraction;
        DiagramRange expected;
    };
    // The third case grows 0 .. 1 about 0.5 to -0.5 .. 1.5, then shifts it to 0 .. 2, keeping the
    // width at the cost of the fixed point. In the fourth, 8 times either width exceeds the map.
    const Case cases[] = {
        {"in around the middle", whole_map(), 0.5, 0.5, 0.5, {0.75, 2.25, 1.0 / 3.0, 1}},
        {"in around the lower left corner", whole_map(), 0.5, 0, 0, {0, 1.5, 0, 2.0 / 3.0}},
        {"out at the left edge moves right", {0, 1, 0, 0.5}, 2, 0.5, 0.5, {0, 2, 0, 1}},
        {"out beyond the map is the map", {1, 2, 0.25, 0.5}, 8, 0.5, 0.5, whole_map()},
    };
    for (const Case& c : cases) {
        const DiagramRange scaled = scaled_range(c.range, c.factor, c.rate_fraction, c.x_fraction);
        EXPECT_EQ(scaled, c.expected)
            << c.what << ": " << hex(scaled.rate_low) << " " << hex(scaled.rate_high) << " "
            << hex(scaled.x_low) << " " << hex(scaled.x_high);
    }
}

TEST(DiagramRange, RangesBelowDoublesResolutionAreNamed) {
    // The spacing here is 2^-52, and 2^-40 / 2^-52 = 4096. Columns need more than one double each:
    // 2048 pass with two, 4096 are refused. Rows pass with one each and are refused at half a
    // double.
    const double top = 1 + 0x1p-40;  // 4096 doubles above 1
    EXPECT_EQ(unresolvable_reason({1, top, 0, 1}, 2048, 400), std::nullopt);
    const std::optional<std::string> columns = unresolvable_reason({1, top, 0, 1}, 4096, 400);
    // This must stop the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(columns.has_value());
    EXPECT_NE(columns->find("columns"), std::string::npos) << *columns;
    EXPECT_EQ(unresolvable_reason({0, 3, 1, top}, 800, 4096), std::nullopt);
    const std::optional<std::string> rows = unresolvable_reason({0, 3, 1, top}, 800, 8192);
    ASSERT_TRUE(rows.has_value());
    EXPECT_NE(rows->find("rows"), std::string::npos) << *rows;
}

TEST(DiagramRange, NearestRatePosition) {
    struct Case {
        double w;
        int position;
    };
    // Positions are 200 to a unit of rate, held within 0 .. 600: 2.9024 gives 580.48, so 580,
    // while 0.0024 and 0.0026 give 0.48 and 0.52, on either side of the rounding.
    const Case cases[] = {{2.9024, 580}, {3.1, 600}, {0.0024, 0}, {0.0026, 1},
                          {0, 0},        {3, 600},   {1.5, 300},  {-1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(nearest_rate_position(c.w), c.position) << hex(c.w);
    }
}

TEST(DiagramRange, ColumnAtRate) {
    struct Case {
        const char* what;
        double w;
        std::optional<int> column;
    };
    // 2.5 / 3 * 800 = 666.67 is cut to 666. The last case is the very next double after 3, so the
    // upper bound has no tolerance.
    const Case cases[] = {
        {"the header's example", 2.5, 666},
        {"the low end is the first column", 0, 0},
        {"the high end is the last column, not one past it", 3, 799},
        {"a column's own rate gives it back", 3.0 * 346.5 / 800, 346},
        {"below the rates", -0.001, std::nullopt},
        {"above the rates", 3.0000000000000004, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(column_at_rate(whole_map(), 800, c.w), c.column) << c.what;
    }
}

TEST(DiagramRange, WheelNotchesMultiply) {
    EXPECT_EQ(wheel_factor(0), 1);
    EXPECT_EQ(wheel_factor(1), 0.8);
    EXPECT_EQ(wheel_factor(-1), 1.25);
    // Written as a product because the comparison is exact, and 0.8 * 0.8 in doubles is not the
    // literal 0.64.
    EXPECT_EQ(wheel_factor(2), 0.8 * 0.8);
    EXPECT_EQ(wheel_factor(-3), 1.25 * 1.25 * 1.25) << "1.25 and its powers are exact";
}

TEST(DiagramRange, AroundARateWithinTheMapAndWidenedUntilResolved) {
    EXPECT_EQ(range_around_rate(2.5, 0.25, 800, 500), (DiagramRange{2.25, 2.75, 0, 4.0 / 3.0}));
    // 2.875 + 0.25 = 3.125 is cut to 3 while the low end stays put, so the range narrows instead
    // of shifting as it does in scaled_range.
    EXPECT_EQ(range_around_rate(2.875, 0.25, 800, 500), (DiagramRange{2.625, 3, 0, 4.0 / 3.0}))
        << "cut at the map's end";
    EXPECT_EQ(range_around_rate(1.5, 4, 800, 500), whole_map());
    // 1e-17 each way spans no two doubles near 1.5: the reach doubles until 800 columns of
    // distinct rates fit (some 800 doubles of 2^-52 each), far short of the whole map.
    const DiagramRange widened = range_around_rate(1.5, 1e-17, 800, 500);
    EXPECT_EQ(unresolvable_reason(widened, 800, 500), std::nullopt);
    EXPECT_LT(widened.rate_low, 1.5);
    EXPECT_GT(widened.rate_high, 1.5);
    // 800 doubles of 2^-52 span about 1.8e-13, so this bound leaves room for the doubling to
    // overshoot but would catch a jump to the whole map.
    EXPECT_LT(widened.rate_high - widened.rate_low, 1e-11)
        << hex(widened.rate_low) << " " << hex(widened.rate_high);
}

}  // namespace
}  // namespace cobweb
