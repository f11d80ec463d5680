// The cobweb command: whole histories line by line, the strokes it draws, and where it stops.

#include "model/cobweb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "core/recording_surface.h"
#include "model/graph.h"
#include "numeric/errors.h"
#include "plot/plot_sequence.h"
#include "plot/raster_surface.h"
#include "support/test_support.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

using testing::full_precision;

using Lines = std::vector<std::string>;
using testing::line;
using testing::move;
using testing::Operation;
using testing::pen;
using testing::RecordingSurface;

// The state after a click on the graph button at `graph_position`, with `stored_w` as given:
// the rate bar's handler sets it independently of the graph.
PlotState after_graph(int graph_position, double stored_w) {
    PlotState state;
    graph_command(state, graph_position);
    state.stored_w = stored_w;
    return state;
}

// The state after moving the rate bar to `rate_position` and drawing the graph there.
PlotState after_graph(int rate_position) {
    return after_graph(rate_position, rate_from_position(rate_position));
}

// The start and the rate as the bars give them: the quotient rounded to extended, then to
// double.
double start_value(int position) {
    return reference::position_value(position, 100);
}
double rate_value(int position) {
    return reference::position_value(position, 200);
}

enum class Equality { exact_doubles, same_bits };

// The command written out plainly, with the exact reference's growth map, a growing trace and
// a scan over every earlier point. It knows nothing about pixels, so a diverging run is only
// followed up to `last_step`, before its values leave the surface's 64-bit range.
Lines reference_history(double w, double x0, Equality equality = Equality::exact_doubles,
                        int last_step = 1500) {
    Lines lines{"History"};
    std::vector<TTracePoint> trace{{x0, 0.0}};
    double x = x0;
    bool repeated = false;
    int n = 0;
    do {
        ++n;
        const double y = reference::growth(w, x);
        trace.push_back({x, y});
        lines.push_back(std::to_string(n) + " x: " + fixed_text(x, 6, 6) +
                        " y: " + fixed_text(y, 6, 6));
        for (int k = 0; k < n; ++k) {
            const TTracePoint& p = trace[static_cast<std::size_t>(k)];
            repeated = repeated || (equality == Equality::exact_doubles
                                        ? p.x == x && p.y == y
                                        : std::memcmp(&p, &trace.back(), sizeof p) == 0);
        }
        x = y;
    } while (n != last_step && !repeated);
    if (repeated) {
        lines.push_back("Wiederholung");
    }
    if (n == 1500) {
        lines.push_back("Abruch, Ende des Arrays");
    }
    return lines;
}

void expect_lines(const Lines& actual, const Lines& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "first differing line " << i << ": \"" << actual[i]
                          << "\", expected \"" << expected[i] << "\"";
            return;
        }
    }
}

struct CobwebRun {
    Lines history;
    std::vector<Operation> operations;
};

CobwebRun run_cobweb(PlotState& state, int start_position) {
    MemoryHistory history;
    RecordingSurface surface;
    cobweb_command(state, start_position, surface, history);
    return {history.lines, surface.operations};
}

// ---- Repetition: runs that meet an earlier point, the start point included ----

struct HistoryCase {
    const char* name;
    int graph_position;
    double stored_w;
    int start_position;
    Lines expected;
};

const Lines one_at_one = {"History", "1 x: 1.000000 y: 1.000000", "2 x: 1.000000 y: 1.000000",
                          "Wiederholung"};

const HistoryCase short_runs[] = {
    {"zero repeats the start point at once",
     200,
     1.0,
     0,
     {"History", "1 x: 0.000000 y: 0.000000", "Wiederholung"}},
    {"one is fixed, w = 0.005", 1, rate_value(1), 100, one_at_one},
    {"one is fixed, w = 1", 200, 1.0, 100, one_at_one},
    {"one is fixed, w = 1.995", 399, rate_value(399), 100, one_at_one},
    {"one is fixed, w = 3", 600, 3.0, 100, one_at_one},
    {"rate bar never moved: identity although the graph shows w = 1",
     200,
     0.0,
     57,
     {"History", "1 x: 0.570000 y: 0.570000", "2 x: 0.570000 y: 0.570000", "Wiederholung"}},
    {"rate bar never moved, start 2",
     200,
     0.0,
     200,
     {"History", "1 x: 2.000000 y: 2.000000", "2 x: 2.000000 y: 2.000000", "Wiederholung"}},
    {"rate bar never moved, start 0",
     200,
     0.0,
     0,
     {"History", "1 x: 0.000000 y: 0.000000", "Wiederholung"}},
    {"1 + 1/w maps onto the axis: x0 = 1.5, w = 2",
     400,
     2.0,
     150,
     {"History", "1 x: 1.500000 y: 0.000000", "Wiederholung"}},
    {"1 + 1/w maps onto the axis: x0 = 2, w = 1",
     200,
     1.0,
     200,
     {"History", "1 x: 2.000000 y: 0.000000", "Wiederholung"}},
    {"one half reaches the fixed point one, w = 2",
     400,
     2.0,
     50,
     {"History", "1 x: 0.500000 y: 1.000000", "2 x: 1.000000 y: 1.000000",
      "3 x: 1.000000 y: 1.000000", "Wiederholung"}},
};

TEST(CobwebRepetition, ShortRunsReadLineByLine) {
    for (const HistoryCase& c : short_runs) {
        SCOPED_TRACE(c.name);
        PlotState state = after_graph(c.graph_position, c.stored_w);
        expect_lines(run_cobweb(state, c.start_position).history, c.expected);
    }
}

// The worked example of the command's contract: w = 1 from one half.
TEST(CobwebRepetition, OneHalfWithRateOne) {
    PlotState state = after_graph(200);
    const Lines history = run_cobweb(state, 50).history;
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[1], "1 x: 0.500000 y: 0.750000");
    EXPECT_EQ(history.back(), "Wiederholung");
    expect_lines(history, reference_history(rate_value(200), start_value(50)));
}

// w = 1.98 from 0.94 creeps toward the fixed point one and first meets an earlier point,
// exactly, at the very last step the table holds: both closing lines, in this order.
TEST(CobwebRepetition, RepetitionAtTheLastStepWritesBothClosingLines) {
    PlotState state = after_graph(396);
    const Lines history = run_cobweb(state, 94).history;
    ASSERT_EQ(history.size(), 1503u);
    EXPECT_EQ(history[1499], "1499 x: 1.000000 y: 1.000000");
    EXPECT_EQ(history[1500], "1500 x: 1.000000 y: 1.000000");
    EXPECT_EQ(history[1501], "Wiederholung");
    EXPECT_EQ(history[1502], "Abruch, Ende des Arrays");
    expect_lines(history, reference_history(rate_value(396), start_value(94)));
}

// The orbit converges to zero with alternating sign and underflows: a step maps +0 to -0, and
// that point (+0, -0) equals the earlier (-0, +0) as doubles though not bit for bit. Only a
// rate outside the bar's range makes a -0 at all; stored_w takes whatever it is given.
TEST(CobwebRepetition, NegativeZeroEqualsZero) {
    const double w = -1.25;
    const double x0 = start_value(50);
    const Lines bitwise = reference_history(w, x0, Equality::same_bits);
    ASSERT_EQ(bitwise.size(), 541u) << "the case no longer tells -0 from 0";
    PlotState state = after_graph(0, w);
    const Lines history = run_cobweb(state, 50).history;
    ASSERT_EQ(history.size(), 540u);
    EXPECT_EQ(history[538], "538 x: 0.000000 y: 0.000000");
    EXPECT_EQ(history[539], "Wiederholung");
    expect_lines(history, reference_history(w, x0));
}

// ---- The end of the table ----

TEST(CobwebArrayEnd, ChaoticOrbitStopsAfter1500Steps) {
    PlotState state = after_graph(580);
    const Lines history = run_cobweb(state, 50).history;
    ASSERT_EQ(history.size(), 1502u);
    EXPECT_EQ(history[1], "1 x: 0.500000 y: 1.225000");
    EXPECT_EQ(history[1500], "1500 x: 1.118560 y: 0.733978");
    EXPECT_EQ(history[1501], "Abruch, Ende des Arrays");
    expect_lines(history, reference_history(rate_value(580), start_value(50)));
}

// What the command returns is what its history says: the number of the last step line, and
// whether "Wiederholung" closes it.
TEST(CobwebEnd, ReturnedEndMatchesTheHistory) {
    const struct {
        const char* name;
        int rate_position;
        int start_position;
        CobwebEnd expected;
    } runs[] = {
        {"zero repeats the start point at step 1", 200, 0, {1, true}},
        {"one repeats its own first point at step 2, for any rate", 17, 100, {2, true}},
        {"a repetition at the last step is a repetition", 396, 94, {1500, true}},
        {"the chaotic orbit ends with the array", 580, 50, {1500, false}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        PlotState state = after_graph(run.rate_position);
        MemoryHistory history;
        RecordingSurface surface;
        const CobwebEnd end = cobweb_command(state, run.start_position, surface, history);
        EXPECT_EQ(end.steps, run.expected.steps);
        EXPECT_EQ(end.repeated, run.expected.repeated);
        const bool repeated = std::find(history.lines.begin(), history.lines.end(),
                                        "Wiederholung") != history.lines.end();
        EXPECT_EQ(end.repeated, repeated);
        const auto last_step = std::find_if(
            history.lines.rbegin(), history.lines.rend(),
            [](const std::string& line) { return line.find(" x: ") != std::string::npos; });
        ASSERT_NE(last_step, history.lines.rend());
        EXPECT_EQ(last_step->substr(0, last_step->find(' ')), std::to_string(end.steps));
    }
}

// Near-misses at the fixed point one must not count: these runs come within rounding of an
// earlier point many times before an exact repetition, late in the table.
TEST(CobwebArrayEnd, LateExactRepetitionsAgreeWithThePlainScan) {
    const struct {
        int rate_position;
        int start_position;
        std::size_t lines;
    } cases[] = {{4, 96, 1501}, {396, 22, 1501}, {571, 28, 1474}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "rate " << c.rate_position << " start " << c.start_position);
        PlotState state = after_graph(c.rate_position);
        const Lines history = run_cobweb(state, c.start_position).history;
        EXPECT_EQ(history.size(), c.lines);
        EXPECT_EQ(history.back(), "Wiederholung");
        expect_lines(history,
                     reference_history(rate_value(c.rate_position), start_value(c.start_position)));
    }
}

// ---- Errors: the command stops where the fault arises and keeps what it did ----

TEST(CobwebErrors, DivisionByZeroBeforeAnyGraphTwice) {
    PlotState state;
    MemoryHistory history;
    history.append("stale line of an earlier run");
    RecordingSurface surface;
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(::testing::Message() << "click " << click);
        try {
            cobweb_command(state, 100, surface, history);
            ADD_FAILURE() << "no error";
        } catch (const EDivByZero& e) {
            EXPECT_STREQ(e.what(), "Division durch Null");
        }
        expect_lines(history.lines, {"History"});
        EXPECT_TRUE(surface.operations.empty());
        EXPECT_EQ(state.scale_units, 0);
    }
}

CobwebRun run_until_error(PlotState& state, int start_position) {
    MemoryHistory history;
    RecordingSurface surface;
    try {
        cobweb_command(state, start_position, surface, history);
        ADD_FAILURE() << "no error";
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "Ungültige Gleitkommaoperation");
    }
    return {history.lines, surface.operations};
}

// With scale 2 every mapping of a step fits until the vertical stroke of step 5, whose row
// does not: that step draws nothing and writes nothing. The strokes keep their 64-bit
// coordinates far outside the surface.
TEST(CobwebErrors, DivergingRunStopsAtTheVerticalStroke) {
    PlotState state = after_graph(600);
    ASSERT_EQ(state.scale_units, 2);
    const CobwebRun run = run_until_error(state, 200);
    expect_lines(run.history,
                 {"History", "1 x: 2.000000 y: -4.000000", "2 x: -4.000000 y: -64.000000",
                  "3 x: -64.000000 y: -12544.000000", "4 x: -12544.000000 y: -4.72106E8"});
    const std::vector<Operation> expected = {
        move(220, 420),
        pen(clWhite),
        line(220, 1220),
        line(-380, 1220),
        line(-380, 13220),
        line(-6380, 13220),
        line(-6380, 2509220),
        line(-1254380, 2509220),
        line(-1254380, 94421197220),
        line(-47210598380, 94421197220),
    };
    EXPECT_EQ(run.operations, expected);
}

// The double nearest 1.8 lies just above 1 + 1/1.25, so the first y is a tiny negative that
// prints as zero, and the orbit falls away to minus infinity without ever repeating.
TEST(CobwebErrors, JustAboveOnePlusOneOverWDiverges) {
    PlotState state = after_graph(250);
    ASSERT_EQ(state.scale_units, 2);
    const double first_y = growth(state, start_value(180));
    ASSERT_TRUE(first_y < 0.0) << full_precision(first_y);
    const CobwebRun run = run_until_error(state, 180);
    ASSERT_EQ(run.history.size(), 52u);
    EXPECT_EQ(run.history[1], "1 x: 1.800000 y: 0.000000");
    EXPECT_EQ(run.history[2], "2 x: 0.000000 y: 0.000000");
    EXPECT_EQ(run.history[3], "3 x: 0.000000 y: 0.000000");
    EXPECT_EQ(run.history[29], "29 x: 0.000000 y: -0.000001");
    EXPECT_EQ(run.history[51], "51 x: -523709.000000 y: -3.42841E11");
    expect_lines(run.history,
                 reference_history(rate_value(250), start_value(180), Equality::exact_doubles, 51));
    // Step 51 was drawn whole, step 52 not at all.
    ASSERT_EQ(run.operations.size(), 2u + 2u * 51u);
    EXPECT_EQ(run.operations.back(), line(-34284070733960, 68568141468381));
}

// Scale 5 maps 80 pixels per unit, fewer than the 100 of the columns: y6 = -9.36e16 still has
// a row, but not a column, so step 6 draws its vertical stroke and writes its line, and then
// the horizontal stroke fails.
TEST(CobwebErrors, ScaleFiveFailsAtTheHorizontalStroke) {
    PlotState state = after_graph(0, 2.0);
    ASSERT_EQ(state.scale_units, 5);
    const CobwebRun run = run_until_error(state, 179);
    expect_lines(run.history,
                 {"History", "1 x: 1.790000 y: -1.038200", "2 x: -1.038200 y: -5.270320",
                  "3 x: -5.270320 y: -71.363500", "4 x: -71.363500 y: -10399.600000",
                  "5 x: -10399.600000 y: -2.16334E8", "6 x: -2.16334E8 y: -9.36006E16"});
    ASSERT_EQ(run.operations.size(), 2u + 2u * 6u - 1u);
    EXPECT_EQ(run.operations[run.operations.size() - 2], line(-21633372192, 17306698190));
    EXPECT_EQ(run.operations.back(), line(-21633372192, 7488044744174690980));
}

// ---- Strokes ----

struct StrokeCase {
    const char* name;
    int rate_position;
    int start_position;
    std::vector<Operation> expected;
};

// The first move starts on the horizontal axis; each step then goes up or down to the curve and
// across to the diagonal, every step drawn whole even when it repeats.
const StrokeCase stroke_cases[] = {
    {"w = 2 from one half, scale 2",
     400,
     50,
     {move(70, 420), pen(clWhite), line(70, 220), line(120, 220), line(120, 220), line(120, 220),
      line(120, 220), line(120, 220)}},
    // 133 pixels per unit, not 133 1/3: the rows of the unit ticks.
    {"w = 0.14 at one, scale 3",
     28,
     100,
     {move(120, 420), pen(clWhite), line(120, 287), line(120, 287), line(120, 287),
      line(120, 287)}},
    {"zero stays on the axis", 200, 0, {move(20, 420), pen(clWhite), line(20, 420), line(20, 420)}},
};

TEST(CobwebStrokes, ShortRunsDrawTheseOperations) {
    for (const StrokeCase& c : stroke_cases) {
        SCOPED_TRACE(c.name);
        PlotState state = after_graph(c.rate_position);
        EXPECT_EQ(run_cobweb(state, c.start_position).operations, c.expected);
    }
}

TEST(CobwebStrokes, SecondRunClearsTheHistoryButDrawsOver) {
    PlotState state = after_graph(400);
    MemoryHistory history;
    RecordingSurface surface;
    cobweb_command(state, 50, surface, history);
    const std::vector<Operation> first = surface.operations;
    cobweb_command(state, 150, surface, history);
    expect_lines(history.lines, {"History", "1 x: 1.500000 y: 0.000000", "Wiederholung"});
    std::vector<Operation> expected = first;
    for (const Operation& op : {move(170, 420), pen(clWhite), line(170, 420), line(20, 420)}) {
        expected.push_back(op);
    }
    EXPECT_EQ(surface.operations, expected);
}

// ---- Pixels over a plot ----

int white_pixels(const RasterSurface& surface) {
    int count = 0;
    for (int y = 0; y < RasterSurface::height; ++y) {
        for (int x = 0; x < RasterSurface::width; ++x) {
            count += surface.pixel(x, y) == clWhite;
        }
    }
    return count;
}

struct ChaoticPlot : ::testing::Test {
    void SetUp() override {
        state = after_graph(580);
        plot_sequence(surface, state);
        cobweb_command(state, 50, surface, history);
    }
    PlotState state;
    RasterSurface surface;
    MemoryHistory history;
};

// w = 2.9 from 0.5: 1500 steps fill the region between the curve and the diagonal.
TEST_F(ChaoticPlot, CobwebPixelsOverTheGraph) {
    EXPECT_EQ(testing::image_checksum(surface), 0x9695599f06b650eau);
    EXPECT_EQ(white_pixels(surface), 24412);
    const struct {
        const char* name;
        int x, y;
        Color color;
    } pixels[] = {
        {"the first vertical stroke starts on the green axis", 70, 420, clWhite},
        {"and goes up from x0 = 0.5", 70, 300, clWhite},
        {"the highest horizontal stroke, at the curve's maximum", 90, 158, clWhite},
        {"nothing above it", 90, 157, clBlack},
        {"the strokes end at the diagonal", 151, 158, clWhite},
        {"and go no further", 152, 158, clBlack},
        {"the plot right of the cobweb", 300, 300, clBlack},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(surface.pixel(p.x, p.y), p.color) << p.name << " at " << p.x << ", " << p.y;
    }
}

TEST_F(ChaoticPlot, SecondRunDrawsOverTheFirst) {
    const std::vector<std::uint32_t> first(
        surface.data(), surface.data() + RasterSurface::width * RasterSurface::height);
    ASSERT_EQ(surface.pixel(40, 410), clBlack);
    cobweb_command(state, 20, surface, history);
    ASSERT_EQ(history.lines.size(), 1502u);
    EXPECT_EQ(history.lines[1], "1 x: 0.200000 y: 0.664000");
    EXPECT_EQ(surface.pixel(40, 410), clWhite) << "the second run's first stroke";
    int lost = 0;
    for (int y = 0; y < RasterSurface::height; ++y) {
        for (int x = 0; x < RasterSurface::width; ++x) {
            const std::uint32_t before =
                first[static_cast<std::size_t>(y * RasterSurface::width + x)];
            lost += (before & 0xFFFFFFu) == clWhite && surface.pixel(x, y) != clWhite;
        }
    }
    EXPECT_EQ(lost, 0) << "white pixels of the first run gone";
}

}  // namespace
}  // namespace cobweb
