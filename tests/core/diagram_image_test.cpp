// The orbit diagram's pixels: the shading of a tiny picture.

#include "orbit/diagram_image.h"
#include "support/diagram_columns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace cobweb {
namespace {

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
    const DiagramImage image = testing::drawn_diagram(columns, 0, 1, 4);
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
    const DiagramImage image = testing::drawn_diagram({column(OrbitKind::cycle, {1.0})}, 0, 1, 4);
    EXPECT_EQ(image.pixels[0], 0);
    EXPECT_EQ(diagram_palette()[0], 0xFF000000U);
    EXPECT_EQ(diagram_palette()[153], 0xFF999999U);
    EXPECT_EQ(diagram_palette()[white_pixel], 0xFFFFFFFFU);
}

}  // namespace
}  // namespace cobweb
