#include "plot/raster_surface.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "support/test_support.h"

namespace cobweb {
namespace {

constexpr int size = RasterSurface::width;
constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t two_to_32 = std::int64_t{1} << 32;
constexpr std::int64_t two_to_62 = std::int64_t{1} << 62;

struct Point {
    std::int64_t x;
    std::int64_t y;
    friend auto operator<=>(const Point&, const Point&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Point& p) {
        return out << '(' << p.x << ',' << p.y << ')';
    }
};

struct Segment {
    Point from;
    Point to;
    friend std::ostream& operator<<(std::ostream& out, const Segment& s) {
        return out << s.from << "->" << s.to;
    }
};

// All pixels of the given colour, sorted by (x, y).
std::vector<Point> pixels_of(const RasterSurface& surface, Color color) {
    std::vector<Point> found;
    const std::uint32_t* pixels = surface.data();
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if ((pixels[y * size + x] & 0xFFFFFFu) == color) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

std::vector<Point> sorted(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    return points;
}

std::vector<Point> drawn_by(Segment segment) {
    RasterSurface surface(clBlack);
    surface.set_pen_color(clWhite);
    surface.move_to(segment.from.x, segment.from.y);
    surface.line_to(segment.to.x, segment.to.y);
    return pixels_of(surface, clWhite);
}

// The line by its definition, with exact big integers: at step t = 0..N-1 (N the larger of
// |dx| and |dy|) the major coordinate moves by t and the minor one by the integer nearest to
// |minor delta| * t / N, ties toward the start. Only the 440 steps whose major coordinate is on
// the surface are looked at, so endpoints anywhere in the 64-bit range are fine.
std::vector<Point> exact_line(Segment s) {
    const mpz_class dx = mpz_class(std::to_string(s.to.x)) - mpz_class(std::to_string(s.from.x));
    const mpz_class dy = mpz_class(std::to_string(s.to.y)) - mpz_class(std::to_string(s.from.y));
    const bool x_major = abs(dx) >= abs(dy);
    const mpz_class n = x_major ? abs(dx) : abs(dy);
    const mpz_class rise = x_major ? abs(dy) : abs(dx);
    const mpz_class major_start(std::to_string(x_major ? s.from.x : s.from.y));
    const mpz_class minor_start(std::to_string(x_major ? s.from.y : s.from.x));
    const int major_sign = sgn(x_major ? dx : dy);
    const int minor_sign = sgn(x_major ? dy : dx);
    std::vector<Point> points;
    if (n == 0) {
        return points;
    }
    for (int major = 0; major < size; ++major) {
        const mpz_class t = (major - major_start) * major_sign;
        if (t < 0 || t >= n) {
            continue;
        }
        mpz_class offset;
        mpz_fdiv_q(offset.get_mpz_t(), mpz_class(2 * rise * t + n - 1).get_mpz_t(),
                   mpz_class(2 * n).get_mpz_t());
        const mpz_class minor = minor_start + minor_sign * offset;
        if (minor >= 0 && minor < size) {
            const std::int64_t m = minor.get_si();
            points.push_back(x_major ? Point{major, m} : Point{m, major});
        }
    }
    return sorted(points);
}

TEST(RasterSurface, StartsFilledWithTheBackground) {
    const RasterSurface surface(0x123456);
    EXPECT_EQ(pixels_of(surface, 0x123456).size(), std::size_t{size * size});
    EXPECT_EQ(surface.data()[0], 0xFF123456u);
    EXPECT_EQ(surface.data()[size * size - 1], 0xFF123456u);
    EXPECT_EQ(RasterSurface().pixel(439, 439), clBtnFace);
}

// Each line from (20, 20) by (dx, dy), end pixel excluded, no exact ties on the way.
TEST(RasterSurface, LinesInEveryOctant) {
    struct Case {
        const char* name;
        std::int64_t dx, dy;
        std::vector<Point> pixels;
    };
    const Case cases[] = {
        {"east, shallow down", 5, 2, {{20, 20}, {21, 20}, {22, 21}, {23, 21}, {24, 22}}},
        {"south, steep right", 2, 5, {{20, 20}, {20, 21}, {21, 22}, {21, 23}, {22, 24}}},
        {"south, steep left", -2, 5, {{20, 20}, {20, 21}, {19, 22}, {19, 23}, {18, 24}}},
        {"west, shallow down", -5, 2, {{20, 20}, {19, 20}, {18, 21}, {17, 21}, {16, 22}}},
        {"west, shallow up", -5, -2, {{20, 20}, {19, 20}, {18, 19}, {17, 19}, {16, 18}}},
        {"north, steep left", -2, -5, {{20, 20}, {20, 19}, {19, 18}, {19, 17}, {18, 16}}},
        {"north, steep right", 2, -5, {{20, 20}, {20, 19}, {21, 18}, {21, 17}, {22, 16}}},
        {"east, shallow up", 5, -2, {{20, 20}, {21, 20}, {22, 19}, {23, 19}, {24, 18}}},
        {"horizontal", 3, 0, {{20, 20}, {21, 20}, {22, 20}}},
        {"vertical up", 0, -3, {{20, 20}, {20, 19}, {20, 18}}},
        {"diagonal", -3, 3, {{20, 20}, {19, 21}, {18, 22}}},
        {"one pixel", 1, 1, {{20, 20}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawn_by({{20, 20}, {20 + c.dx, 20 + c.dy}}), sorted(c.pixels)) << c.name;
    }
}

// On an exact tie the minor coordinate stays on the start's side, so a line and its reverse
// differ in the tie's pixel.
TEST(RasterSurface, TiesStayOnTheStartSide) {
    struct Case {
        const char* name;
        Segment segment;
        std::vector<Point> pixels;
    };
    const Case cases[] = {
        {"forward: tie at x = 2 stays on row 0",
         {{0, 0}, {4, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {"reverse: tie at x = 2 stays on row 1",
         {{4, 1}, {0, 0}},
         {{4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        {"steep: tie at y = 1 stays in column 5", {{5, 0}, {6, 2}}, {{5, 0}, {5, 1}}},
        {"slope 1/2: every odd step is a tie",
         {{10, 10}, {16, 13}},
         {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawn_by(c.segment), sorted(c.pixels)) << c.name;
    }
}

TEST(RasterSurface, EndPixelExcludedAndPositionCarriedOn) {
    RasterSurface surface(clBlack);
    surface.set_pen_color(clRed);
    // Starts at (0, 0) without a move.
    surface.line_to(3, 0);
    EXPECT_EQ(pixels_of(surface, clRed), (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}}));
    // The next line starts where the last one ended, so a polyline has no gap.
    surface.set_pen_color(clGreen);
    surface.line_to(3, 2);
    EXPECT_EQ(pixels_of(surface, clGreen), (std::vector<Point>{{3, 0}, {3, 1}}));
    // A zero-length line draws nothing, not even its start.
    surface.move_to(100, 100);
    surface.line_to(100, 100);
    EXPECT_EQ(surface.pixel(100, 100), clBlack);
    EXPECT_EQ(pixels_of(surface, clBlack).size(), std::size_t{size * size - 5});
}

// The drawing walked step by step with no clipping at all, dropping whatever is off the
// surface: what clipping must reproduce exactly.
void reference_walk(std::vector<std::uint32_t>& raster, Segment s, Color color) {
    const std::int64_t dx = s.to.x - s.from.x;
    const std::int64_t dy = s.to.y - s.from.y;
    const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
    const bool x_major = std::abs(dx) >= std::abs(dy);
    const std::int64_t rise = x_major ? std::abs(dy) : std::abs(dx);
    for (std::int64_t t = 0; t < n; ++t) {
        const std::int64_t offset = (2 * rise * t + n - 1) / (2 * n);
        const std::int64_t x = s.from.x + (x_major ? t : offset) * (dx < 0 ? -1 : 1);
        const std::int64_t y = s.from.y + (x_major ? offset : t) * (dy < 0 ? -1 : 1);
        if (x >= 0 && x < size && y >= 0 && y < size) {
            raster[static_cast<std::size_t>(y * size + x)] = 0xFF000000u | color;
        }
    }
}

TEST(RasterSurface, ClippingDrawsWhatAnUnclippedWalkLeavesOnTheSurface) {
    const std::uint64_t seed = testing::test_seed("clipped against unclipped walks");
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> coordinate(-2000, 2500);
    RasterSurface surface(clBlack);
    std::vector<std::uint32_t> expected(surface.data(), surface.data() + size * size);
    for (Color i = 1; i <= 3000; ++i) {
        const Segment s{{coordinate(random), coordinate(random)},
                        {coordinate(random), coordinate(random)}};
        surface.set_pen_color(i);
        surface.move_to(s.from.x, s.from.y);
        surface.line_to(s.to.x, s.to.y);
        reference_walk(expected, s, i);
        // Whole rasters, so that a stray pixel anywhere counts.
        if (std::memcmp(expected.data(), surface.data(), expected.size() * 4) != 0) {
            const auto mismatch = std::mismatch(expected.begin(), expected.end(), surface.data());
            FAIL() << s << " differs at pixel " << (mismatch.first - expected.begin());
        }
    }
}

// Endpoints far off the surface, out to the ends of the 64-bit range: the pixels are exactly
// those of the true line where it crosses the surface.
TEST(RasterSurface, FarEndpointsDrawTheExactCrossing) {
    const std::uint64_t seed = testing::test_seed("far endpoints");
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int64_t> anywhere(min64, max64);
    std::uniform_int_distribution<std::int64_t> near(-50, 490);
    std::uniform_int_distribution<std::int64_t> direction(-1000, 1000);
    std::uniform_int_distribution<std::int64_t> reach(0, two_to_62 / 1000);
    std::vector<Segment> segments = {
        {{min64, min64}, {max64, max64}},
        {{max64, 439}, {min64, 439}},
        {{0, min64}, {0, max64}},
        {{-two_to_62, -two_to_62 + 7}, {two_to_62, two_to_62 - 3}},
        {{-two_to_62, two_to_62}, {two_to_62 + 440, -two_to_62}},
        {{two_to_62, 300}, {-two_to_62, 100}},
    };
    for (int i = 0; i < 300; ++i) {
        segments.push_back({{anywhere(random), anywhere(random)}, {near(random), near(random)}});
        segments.push_back({{near(random), near(random)}, {anywhere(random), anywhere(random)}});
        // Through a point near the surface, both ends up to 2^62 away.
        const Point through{near(random), near(random)};
        const Point step{direction(random), direction(random)};
        const std::int64_t back = reach(random);
        const std::int64_t ahead = reach(random);
        segments.push_back({{through.x - step.x * back, through.y - step.y * back},
                            {through.x + step.x * ahead, through.y + step.y * ahead}});
    }
    std::size_t visible = 0;
    for (const Segment& s : segments) {
        const std::vector<Point> expected = exact_line(s);
        visible += expected.empty() ? 0 : 1;
        ASSERT_EQ(drawn_by(s), expected) << s;
    }
    // The cases are only worth anything if most of them cross the surface.
    EXPECT_GT(visible, segments.size() / 2);
}

TEST(RasterSurface, FullRangeLinesCrossTheWholeSurface) {
    std::vector<Point> diagonal;
    std::vector<Point> bottom_row;
    for (int i = 0; i < size; ++i) {
        diagonal.push_back({i, i});
        bottom_row.push_back({i, 439});
    }
    EXPECT_EQ(drawn_by({{min64, min64}, {max64, max64}}), diagonal);
    EXPECT_EQ(drawn_by({{max64, 439}, {min64, 439}}), bottom_row);
}

// Coordinates are never cut to 32 bits: a stroke toward a point beyond 2^32 pixels crosses the
// surface where the true line does, not where the low 32 bits of its end would point.
TEST(RasterSurface, StrokesBeyondTwoToThe32StayOnTheirTrueLine) {
    // Slope exactly -1/2 from the plot's origin: the row goes up by one every second column
    // (the tie on odd steps stays on the start's side). Cut to 32 bits the end would be the
    // start itself and nothing would be drawn.
    std::vector<Point> half_slope;
    for (int t = 0; t < 420; ++t) {
        half_slope.push_back({20 + t, 420 - t / 2});
    }
    EXPECT_EQ(drawn_by({{20, 420}, {20 + 2 * two_to_32, 420 - two_to_32}}), half_slope);

    // A vertical stroke to y = 2^32 + 100 runs down to the border, not to row 100.
    std::vector<Point> column;
    for (int y = 50; y < size; ++y) {
        column.push_back({200, y});
    }
    EXPECT_EQ(drawn_by({{200, 50}, {200, two_to_32 + 100}}), column);

    // A horizontal stroke at y = 2^32 + 200 stays off the surface, not on row 200.
    EXPECT_EQ(drawn_by({{-100, two_to_32 + 200}, {600, two_to_32 + 200}}), std::vector<Point>{});

    // A stroke from a point 2^40 pixels away through the surface.
    const Segment far{{-(std::int64_t{1} << 40), 7}, {300, 219}};
    const std::vector<Point> drawn = drawn_by(far);
    EXPECT_EQ(drawn, exact_line(far));
    EXPECT_EQ(drawn.size(), std::size_t{300});
}

TEST(RasterSurface, FillRectIsClippedAndExcludesRightAndBottom) {
    struct Case {
        const char* name;
        std::int64_t left, top, right, bottom;
        int x0, y0, x1, y1;  // the expected filled pixels: x0 <= x < x1, y0 <= y < y1
    };
    const Case cases[] = {
        {"inside", 10, 20, 13, 22, 10, 20, 13, 22},
        {"over the top-left corner", -5, -5, 3, 2, 0, 0, 3, 2},
        {"over the bottom-right corner", 430, 435, 1000, two_to_32, 430, 435, 440, 440},
        {"the whole 64-bit plane", min64, min64, max64, max64, 0, 0, 440, 440},
        {"the whole surface", 0, 0, 440, 440, 0, 0, 440, 440},
        {"right equals left", 5, 5, 5, 10, 0, 0, 0, 0},
        {"bottom above top", 5, 10, 8, 9, 0, 0, 0, 0},
        {"left of the surface", -100, 0, 0, 440, 0, 0, 0, 0},
        {"below the surface", 0, 440, 440, 500, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RasterSurface surface(clBlack);
        surface.set_pen_color(clRed);
        surface.set_brush_color(clGreen);
        surface.fill_rect(c.left, c.top, c.right, c.bottom);
        std::vector<Point> expected;
        for (int x = c.x0; x < c.x1; ++x) {
            for (int y = c.y0; y < c.y1; ++y) {
                expected.push_back({x, y});
            }
        }
        EXPECT_EQ(pixels_of(surface, clGreen), expected) << c.name;
    }
}

}  // namespace
}  // namespace cobweb
