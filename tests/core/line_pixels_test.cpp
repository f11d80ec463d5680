// The line rule shared by every raster, seen through the pixel indices of its run: the
// header's example, the end pixel, and the lines of no length, which draw their pixel only when
// the end is included.

#include "plot/line_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace cobweb {
namespace {

// The indices `run` sets on a raster of `size` pixels, in increasing order.
std::vector<int> indices_of(const LineRun& run, int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size), 0);
    draw_line_run(pixels.data(), run, std::uint8_t{1});
    std::vector<int> set;
    for (int i = 0; i < size; ++i) {
        if (pixels[static_cast<std::size_t>(i)] != 0) {
            set.push_back(i);
        }
    }
    return set;
}

TEST(LinePixels, RunsOfShortLines) {
    struct Case {
        const char* shows;
        int width, height;
        std::int64_t x0, y0, x1, y1;
        LineEnd end;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"the header's example", 4, 4, 0, 0, 2, 1, LineEnd::included, {0, 1, 6}},
        {"the same without its end", 4, 4, 0, 0, 2, 1, LineEnd::excluded, {0, 1}},
        {"a point with its end is its pixel", 4, 3, 2, 1, 2, 1, LineEnd::included, {6}},
        {"a point without its end is nothing", 4, 3, 2, 1, 2, 1, LineEnd::excluded, {}},
        {"a point outside is nothing", 4, 3, 4, 1, 4, 1, LineEnd::included, {}},
        {"a steep line on a raster wider than high",
         5,
         3,
         4,
         2,
         3,
         0,
         LineEnd::included,
         {3, 9, 14}},
        {"a one-row raster keeps the row of a steep line",
         3,
         1,
         1,
         -5,
         1,
         5,
         LineEnd::included,
         {1}},
    };
    for (const Case& c : cases) {
        const LineRun run = line_run(c.width, c.height, c.x0, c.y0, c.x1, c.y1, c.end);
        EXPECT_EQ(indices_of(run, c.width * c.height), c.expected) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
