// The diagram's colours by period: which period gets which palette entry, that the greys keep
// theirs, and a tiny picture tinted pixel by pixel.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "orbit/diagram_image.h"
#include "orbit/period_colours.h"
#include "support/diagram_columns.h"

namespace cobweb {
namespace {

// Looks up period colours through period_pixel, compares the by-period palette with the grey one
// index by index, and tints a picture six columns wide and four rows high. Colours are compared as
// eight hex digits, so a failed check prints them the way the tables here write them. The
// picture's orbits come mostly from cycle, which lets the rounding period differ from the exact
// one.
std::string hex(std::uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", colour);
    return text;
}

Orbit cycle(std::int64_t rounding_period, std::vector<double> values) {
    Orbit orbit;
    orbit.kind = OrbitKind::cycle;
    // Taken before values is moved from below; after the move its size could no longer be relied
    // on.
    orbit.period = static_cast<std::int64_t>(values.size());
    orbit.rounding_period = rounding_period;
    orbit.values = std::move(values);
    return orbit;
}

TEST(PeriodColours, EachNamedPeriodHasAColourOfItsOwnAndTheRestShareOne) {
    struct Case {
        std::int64_t period;
        std::uint32_t colour;
        const char* why;
    };
    const Case cases[] = {
        {1, 0xFF0072B2, "the fixed point"},
        {2, 0xFFD55E00, "the first doubling"},
        {4, 0xFF009E73, ""},
        {8, 0xFFCC79A7, ""},
        {16, 0xFF56B4E9, "the deepest doubling with a colour"},
        {3, 0xFFE69F00, "the window"},
        {6, 0xFF332288, "the window's doubling"},
        {32, other_period_colour, "deeper doublings share the neutral colour"},
        {5, other_period_colour, "another window"},
        {12, other_period_colour, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(period_palette()[period_pixel(c.period)]), hex(c.colour))
            << "period " << c.period << ": " << c.why;
    }
    // The header's examples.
    EXPECT_EQ(period_pixel(1), 160);
    EXPECT_EQ(period_pixel(6), 166);
    EXPECT_EQ(period_pixel(5), 167);
    EXPECT_EQ(period_pixel(32), 167);

    std::set<std::uint32_t> colours;
    // Period 0 is none of the named periods, so its pixel serves as the last entry of the block
    // and the loop includes it. A set drops duplicates, so two equal colours would make the count
    // fall short.
    for (std::uint8_t pixel = first_period_pixel; pixel <= period_pixel(0); ++pixel) {
        colours.insert(period_palette()[pixel]);
    }
    EXPECT_EQ(colours.size(), period_colours.size() + 1) << "two periods share a colour";
}

TEST(PeriodColours, GreysWhiteAndTheDivergingTintKeepTheirEntries) {
    // Every grey a picture can hold (0 .. 153), white and the tint; the greys' own palette is
    // not changed at all, so a grey picture's file stays as it was.
    for (int pixel = 0; pixel <= 153; ++pixel) {
        EXPECT_EQ(period_palette()[pixel], diagram_palette()[pixel]) << pixel;
    }
    EXPECT_EQ(period_palette()[white_pixel], diagram_palette()[white_pixel]);
    EXPECT_EQ(period_palette()[diverging_pixel], diagram_palette()[diverging_pixel]);
    // The same index is still a plain grey in the grey palette, so what a pixel means depends on
    // the palette its picture is shown with.
    EXPECT_EQ(hex(diagram_palette()[first_period_pixel]), "FFA0A0A0");
    for (std::uint8_t pixel = first_period_pixel; pixel <= period_pixel(0); ++pixel) {
        const std::uint32_t colour = period_palette()[pixel];
        // Grey means equal blue, green and red bytes; the top byte is ignored. 0xFF0072B2 has B2,
        // 72 and 00, so it passes.
        const bool grey =
            (colour & 0xFF) == ((colour >> 8) & 0xFF) && (colour & 0xFF) == ((colour >> 16) & 0xFF);
        EXPECT_FALSE(grey) << "pixel " << int{pixel} << " would read as a column without cycle";
    }
}

TEST(PeriodColours, TintReplacesTheDrawnPixelsOfCyclesOnly) {
    // All 1024 values are equal, so this column marks a single row, the one for 0.5 to 0.75.
    std::vector<double> chaos(1024, 0.6);
    Orbit none;
    none.kind = OrbitKind::none;
    none.values = chaos;
    Orbit diverging;
    diverging.kind = OrbitKind::diverges;
    const std::vector<Orbit> columns = {
        cycle(1, {0.9}),
        cycle(2, {0.1, 0.9}),
        cycle(2, {0.1, 0.1000000000000001, 0.9, 0.9000000000000001}),  // exact period 4
        cycle(7, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}),
        none,
        diverging,
    };
    // Four rows over 0 to 1 make each row 0.25 high, with the largest values in the top row.
    const DiagramImage grey = testing::drawn_diagram(columns, 0, 1, 4);
    const DiagramImage tinted = tinted_by_period(grey, columns);
    EXPECT_EQ(tinted.colours, DiagramColours::by_period);
    EXPECT_EQ(grey.colours, DiagramColours::grey);
    constexpr std::uint8_t w = white_pixel;
    constexpr std::uint8_t d = diverging_pixel;
    // The third column holds four values but has rounding period 2, and p2 is expected there: the
    // tint follows the rounding period, not the exact one.
    const std::uint8_t p1 = period_pixel(1), p2 = period_pixel(2), other = period_pixel(7);
    // Row 1 of a picture six pixels wide, column 4, which is index 10. The shade is read from the
    // grey picture because the tint has to leave it as it was.
    const std::uint8_t chaos_grey = grey.pixels[1 * 6 + 4];
    const std::vector<std::uint8_t> expected = {
        p1, p2, p2, w,     w,          d,  // 0.75 .. 1
        w,  w,  w,  other, chaos_grey, d,  // 0.5 .. 0.75
        w,  w,  w,  other, w,          d,  // 0.25 .. 0.5
        w,  p2, p2, other, w,          d,  // 0 .. 0.25
    };
    EXPECT_EQ(tinted.pixels, expected);
    EXPECT_LE(chaos_grey, 153) << "the chaotic column stays grey";
    // Addresses are compared, so image_palette must hand out the very palette object and not an
    // equal copy.
    EXPECT_EQ(&image_palette(tinted), &period_palette());
    EXPECT_EQ(&image_palette(grey), &diagram_palette());
    // One orbit for six columns: the columns must match the picture's width.
    EXPECT_THROW(tinted_by_period(grey, {columns[0]}), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
