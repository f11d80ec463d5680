// Drawing on palette pictures: lines by the raster's rule with both ends, clipped to pictures
// of any shape exactly as an unclipped walk would leave them, and the pixel font.

#include "plot/palette_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "plot/pixel_font.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixels_of(const PaletteCanvas& canvas, std::uint8_t colour) {
    Pixels found;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

TEST(PaletteCanvas, LinesIncludeBothEndsAndTiesStayOnTheStartsSide) {
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        Pixels expected;
    };
    const Case cases[] = {
        {"shallow, a tie at x = 1", 0, 0, 2, 1, {{0, 0}, {1, 0}, {2, 1}}},
        {"the same backwards", 2, 1, 0, 0, {{2, 1}, {1, 1}, {0, 0}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"a single point", 3, 3, 3, 3, {{3, 3}}},
        {"diagonal", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {"clipped at the left", -2, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        PaletteCanvas canvas(4, 4, 0);
        canvas.line(c.x0, c.y0, c.x1, c.y1, 1);
        EXPECT_EQ(pixels_of(canvas, 1), c.expected) << c.what;
    }
}

TEST(PixelFont, WidthsAndGlyphs) {
    EXPECT_EQ(text_width("0.5", 1), 17);
    EXPECT_EQ(text_width("", 1), 0);
    EXPECT_EQ(text_width("10", 3), 33);
    // A two-byte character is one character.
    EXPECT_EQ(text_width("1\u066B5", 1), 17);
    // "1" at scale 2: its stem is column 2 of the glyph, rows 0 .. 6, each 2 x 2 pixels.
    PaletteCanvas canvas(12, 16, 0);
    draw_text(canvas, 1, 1, "1", 1, 2);
    for (int row = 0; row < 7; ++row) {
        for (const int dy : {0, 1}) {
            for (const int dx : {0, 1}) {
                EXPECT_EQ(canvas.pixel(1 + 4 + dx, 1 + 2 * row + dy), 1) << row;
            }
        }
    }
    EXPECT_EQ(canvas.pixel(1, 1), 0);
    // A character without a glyph shows as a box: its corners and not its middle.
    PaletteCanvas box(7, 9, 0);
    draw_text(box, 1, 1, "\u066B", 1, 1);
    EXPECT_EQ(box.pixel(1, 1), 1);
    EXPECT_EQ(box.pixel(5, 7), 1);
    EXPECT_EQ(box.pixel(3, 4), 0);
}

// Pictures wider than high and higher than wide, so that each axis is clipped to its own
// size: every line, its ends up to 30 pixels outside, leaves exactly the pixels that the same
// line leaves in the middle of a picture large enough to hold all of it.
TEST(PaletteCanvas, ClippingDrawsWhatAnUnclippedLineLeavesOnAPictureOfAnyShape) {
    const std::uint64_t seed = testing::test_seed("palette lines against unclipped lines");
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937_64 random(seed);
    constexpr int margin = 30;
    for (const auto& [width, height] : {std::pair{23, 7}, std::pair{5, 31}, std::pair{1, 9}}) {
        std::uniform_int_distribution<int> x_of(-margin, width + margin - 1);
        std::uniform_int_distribution<int> y_of(-margin, height + margin - 1);
        for (int line = 0; line < 2000; ++line) {
            const int x0 = x_of(random), y0 = y_of(random), x1 = x_of(random), y1 = y_of(random);
            PaletteCanvas clipped(width, height, 0);
            clipped.line(x0, y0, x1, y1, 1);
            PaletteCanvas whole(width + 2 * margin, height + 2 * margin, 0);
            whole.line(x0 + margin, y0 + margin, x1 + margin, y1 + margin, 1);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(clipped.pixel(x, y), whole.pixel(x + margin, y + margin))
                        << width << " x " << height << ": (" << x0 << ", " << y0 << ") to (" << x1
                        << ", " << y1 << ") at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace cobweb
