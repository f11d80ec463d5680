#include "plot/plot_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/exact_reference.h"
#include "core/image_file.h"
#include "core/recording_surface.h"
#include "model/graph.h"
#include "plot/raster_surface.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::brush;
using testing::fill;
using testing::line;
using testing::move;
using testing::Operation;
using testing::pen;
using testing::RecordingSurface;

// The frame every graph draws before its curve: background, axes, the unit ticks at the given
// rows and the diagonal toward the given row at x = 4.
std::vector<Operation> frame(const std::vector<std::int64_t>& tick_rows,
                             std::int64_t diagonal_end) {
    std::vector<Operation> ops = {brush(clBlack), fill(0, 0, 440, 440), pen(clGreen), move(10, 420),
                                  line(430, 420)};
    for (const std::int64_t column : {120, 220, 320, 420}) {
        ops.insert(ops.end(), {move(column, 415), line(column, 425)});
    }
    ops.insert(ops.end(), {move(20, 10), line(20, 430)});
    for (const std::int64_t row : tick_rows) {
        ops.insert(ops.end(), {move(15, row), line(25, row)});
    }
    ops.insert(ops.end(), {pen(clGray), move(20, 420), line(420, diagonal_end)});
    return ops;
}

struct Scale {
    std::int32_t scale_units;
    std::vector<std::int64_t> tick_rows;
    std::int64_t diagonal_end;
};

// Ticks at 420 - (i * 400 div scale_units); the diagonal ends at 420 - (1600 div scale_units),
// above the surface for 2 and 3 units.
const Scale scales[] = {
    {2, {220, 20}, -380},
    {3, {287, 154, 20}, -113},
    {4, {320, 220, 120, 20}, 20},
    {5, {340, 260, 180, 100, 20}, 100},
};

const Scale& scale_of(std::int32_t scale_units) {
    for (const Scale& scale : scales) {
        if (scale.scale_units == scale_units) {
            return scale;
        }
    }
    throw std::out_of_range("no such scale in the table");
}

TEST(PlotSequence, TickRowsAndDiagonalEndForEachScale) {
    for (const Scale& scale : scales) {
        PlotState state;
        state.scale_units = scale.scale_units;
        RecordingSurface surface;
        plot_sequence(surface, state);
        std::vector<Operation> expected = frame(scale.tick_rows, scale.diagonal_end);
        ASSERT_GE(surface.operations.size(), expected.size());
        surface.operations.resize(expected.size());
        EXPECT_EQ(surface.operations, expected) << "scale_units " << scale.scale_units;
    }
}

// The curve's row by its definition: 400 * sample cut toward zero, exactly.
std::int64_t reference_row(double sample, std::int32_t scale_units) {
    const mpz_class cut(400 * reference::exact(sample));  // the conversion cuts toward zero
    return 420 - cut.get_si() / scale_units;
}

struct Graph {
    int rate_position;
    std::int32_t scale_units;
    std::uint64_t checksum;  // of the whole picture, after looking at it
};

const Graph graphs[] = {
    {0, 5, 0x85d034cb4607a0e5},    // w = 0: the curve is the diagonal itself
    {10, 4, 0xb1d8c9baa84e4e3c},   // w = 0.05: the diagonal ends on the top row
    {28, 3, 0x2f7cac93a012e58b},   // w = 0.14: maximum 2.32 at x = 4
    {200, 2, 0x4ad9efd08b192917},  // w = 1: the hump with its top at (1, 1)
    {600, 2, 0xb2cf95acb62fde2e},  // w = 3: the curve falls far below the surface
};

TEST(PlotSequence, ExactOperationsAfterTheGraphCommand) {
    for (const Graph& graph : graphs) {
        PlotState state;
        graph_command(state, graph.rate_position);
        ASSERT_EQ(state.scale_units, graph.scale_units) << "rate " << graph.rate_position;
        const Scale& scale = scale_of(graph.scale_units);
        std::vector<Operation> expected = frame(scale.tick_rows, scale.diagonal_end);
        expected.insert(expected.end(), {pen(clRed), move(20, 420)});
        for (int j = 1; j <= 400; ++j) {
            expected.push_back(line(j + 20, reference_row(state.samples[j], graph.scale_units)));
        }
        RecordingSurface surface;
        plot_sequence(surface, state);
        EXPECT_EQ(surface.operations, expected) << "rate " << graph.rate_position;
    }
}

TEST(PlotSequence, CurveEndsWhereItsLastSampleMaps) {
    struct Case {
        int rate_position;
        std::int64_t last_row;
    };
    // w = 0: samples[400] = 4, 1600 div 5 = 320. w = 3: samples[400] = -32, -12800 div 2.
    for (const Case c : {Case{0, 100}, Case{600, 6820}}) {
        PlotState state;
        graph_command(state, c.rate_position);
        RecordingSurface surface;
        plot_sequence(surface, state);
        EXPECT_EQ(surface.operations.back(), line(420, c.last_row)) << "rate " << c.rate_position;
    }
}

std::string hex64(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

TEST(PlotSequence, WholePicturesOnTheRaster) {
    for (const Graph& graph : graphs) {
        PlotState state;
        graph_command(state, graph.rate_position);
        RasterSurface surface;
        plot_sequence(surface, state);
        testing::write_image_if_asked(surface, "graph_" + std::to_string(graph.rate_position));
        EXPECT_EQ(hex64(testing::image_checksum(surface)), hex64(graph.checksum))
            << "rate " << graph.rate_position;
    }
}

// A few pixels of the picture for w = 1 (scale_units 2), each showing one rule.
TEST(PlotSequence, PixelsOfTheHump) {
    PlotState state;
    graph_command(state, 200);
    RasterSurface surface;
    plot_sequence(surface, state);
    struct Case {
        const char* why;
        int x, y;
        Color color;
    };
    const Case cases[] = {
        {"background", 5, 5, clBlack},
        {"the curve starts at the origin, over axis and diagonal", 20, 420, clRed},
        {"horizontal axis from column 10", 10, 420, clGreen},
        {"horizontal axis up to column 429", 429, 420, clGreen},
        {"horizontal axis without its end pixel", 430, 420, clBlack},
        {"vertical axis from row 10", 20, 10, clGreen},
        {"vertical axis without its end pixel", 20, 430, clBlack},
        {"tick at x = 1, top", 120, 415, clGreen},
        {"tick at x = 1 without its end pixel", 120, 425, clBlack},
        {"tick at y = 1, left", 15, 220, clGreen},
        {"tick at y = 1 without its end pixel", 25, 220, clBlack},
        {"the diagonal leaves the top row at column 230", 230, 0, clGray},
        {"the diagonal's tie at row 1 stays in column 229", 229, 1, clGray},
        {"the top of the hump, (1, 1)", 120, 220, clRed},
        {"the curve crosses the axis again at x = 2", 220, 420, clRed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(surface.pixel(c.x, c.y), c.color) << c.why << " at (" << c.x << ',' << c.y << ')';
    }
}

}  // namespace
}  // namespace cobweb
