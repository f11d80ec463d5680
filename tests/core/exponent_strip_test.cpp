// The exponent strip's rule, shared by the desktop's strip and the page's: the row each
// exponent takes, the clipped ones, and the strip's pixels.
#include "orbit/exponent_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace cobweb {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(ExponentStrip, RowsRunFromOneAtTheTopToMinusThreeAtTheBottom) {
    struct Case {
        const char* why;
        double exponent;
        int top, height, row;
    };
    const Case cases[] = {
        {"the top edge", 1, 0, 98, 0},
        {"the bottom edge", -3, 0, 98, 97},
        {"zero: a quarter down, 24.25 truncated", 0, 0, 98, 24},
        {"zero on five rows lands on row 1 exactly", 0, 0, 5, 1},
        {"a little above zero goes up to row 0 of five", 0x1p-50, 0, 5, 0},
        {"the rows are counted from the strip's top", -1, 6, 98, 6 + 48},
        {"chaos stronger than the strip: its top", 2.5, 0, 98, 0},
        {"a superstable cycle's -infinity: its bottom", -infinity, 0, 98, 97},
        {"+infinity: its top", infinity, 0, 98, 0},
        {"one row holds every exponent", -2, 3, 1, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lyapunov_strip_row(c.exponent, c.top, c.height), c.row) << c.why;
    }
}

TEST(ExponentStrip, OnlyExponentsBeyondTheStripAreClippedAndMarkedAtTheirEdge) {
    EXPECT_FALSE(is_clipped_exponent(1));
    EXPECT_FALSE(is_clipped_exponent(-3));
    EXPECT_TRUE(is_clipped_exponent(std::nextafter(1.0, 2.0)));
    EXPECT_TRUE(is_clipped_exponent(std::nextafter(-3.0, -4.0)));
    EXPECT_TRUE(is_clipped_exponent(-infinity));
    EXPECT_EQ(lyapunov_clip_mark_top(1.5, 6, 98), 6);
    EXPECT_EQ(lyapunov_clip_mark_top(-infinity, 6, 98), 6 + 95);
}

// The picture as letters, one string a row: '.' white, '-' zero line, 'c' curve, 'o' clip mark.
std::vector<std::string> letters(const std::vector<std::uint32_t>& pixels, int width) {
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < pixels.size(); start += static_cast<std::size_t>(width)) {
        std::string row;
        for (int column = 0; column < width; ++column) {
            const std::uint32_t pixel = pixels[start + static_cast<std::size_t>(column)];
            row += pixel == lyapunov_strip_background   ? '.'
                   : pixel == lyapunov_zero_line_colour ? '-'
                   : pixel == lyapunov_curve_colour     ? 'c'
                   : pixel == lyapunov_clipped_colour   ? 'o'
                                                        : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ExponentStrip, PictureJoinsNeighboursBreaksAtMissingExponentsAndMarksClippedOnes) {
    // Eight columns over nine rows: zero is row 2; -1 row 4, -3 row 8.
    const std::vector<std::optional<double>> exponents = {
        0.0, -1.0, -3.0, std::nullopt, -1.0, std::nullopt, 5.0, 1.0,
    };
    const std::vector<std::string> expected = {
        "......oc",  // the clipped 5 and 1 at the top, joined by the curve under the mark
        "......o.",
        "c---..o-",  // the zero line: dashes of four from the left, gaps of two
        "c.......",  // 0 to -1: the line's steps down, a tie staying on its start's column
        ".c..c...",  // -1 twice; column 4 stands alone, a point of its own
        ".c......", ".c......", "..c.....",
        "..c.....",  // -3, and the break after it
    };
    EXPECT_EQ(letters(exponent_strip_picture(exponents, 9), 8), expected);
}

TEST(ExponentStrip, ALowStripKeepsItsClipMarksInside) {
    const std::vector<std::optional<double>> exponents = {-infinity};
    EXPECT_EQ(letters(exponent_strip_picture(exponents, 2), 1),
              (std::vector<std::string>{"o", "o"}));
    EXPECT_TRUE(exponent_strip_picture({}, 5).empty());
}

}  // namespace
}  // namespace cobweb
