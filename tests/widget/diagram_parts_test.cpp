// The diagram window's pure parts: the axes' ticks, the zoom geometry, the text line, the file
// names, and the worker's result against the core's single render.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stop_token>
#include <vector>

#include <QFont>
#include <QFontMetrics>

#include "diagram_marks/cascade_marks.h"
#include "diagram_window/axis_labels.h"
#include "diagram_window/column_text.h"
#include "diagram_window/diagram_canvas.h"
#include "diagram_window/diagram_computation.h"
#include "diagram_window/diagram_files.h"
#include "diagram_window/zoom_history.h"
#include "form_fixture.h"
#include "orbit/diagram.h"
#include "orbit/diagram_image.h"
#include "settings/suggested_file_name.h"
#include "support/diagram_columns.h"
#include "text/axis_ticks.h"

namespace cobweb {
namespace {

// The case tables below hold references to these two formats, so they must outlive every table; at
// namespace scope they do.
const NumberFormat point;
const NumberFormat comma = NumberFormat::with_separator(",");

TEST(AxisTicks, RoundStepsWithTheDecimalsTheyNeed) {
    struct Case {
        const char* what;
        double low, high;
        int max_ticks;
        const NumberFormat& format;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"the whole rate axis, halves",
         0,
         3,
         7,
         point,
         {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
        {"the same with the locale's comma",
         0,
         3,
         7,
         comma,
         {"0,0", "0,5", "1,0", "1,5", "2,0", "2,5", "3,0"}},
        {"one tick per unit when only four fit", 0, 3, 4, point, {"0", "1", "2", "3"}},
        {"the x axis, fifths",
         0,
         4.0 / 3.0,
         7,
         point,
         {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2"}},
        {"a zoomed range keeps neighbours apart",
         2.5,
         2.5 + 1e-9,
         4,
         point,
         {"2.5000000000", "2.5000000005"}},
        {"an empty range has none", 1, 1, 5, point, {}},
        {"no room has none", 0, 3, 0, point, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        for (const AxisTick& tick : axis_ticks(c.low, c.high, c.max_ticks, c.format)) {
            labels.push_back(tick.label);
            EXPECT_GE(tick.fraction, 0) << c.what;
            EXPECT_LE(tick.fraction, 1) << c.what;
        }
        // Steps of 5e-10 put a third tick right at the range's upper end, where rounding of 2.5 +
        // 1e-9 decides whether it is inside, so only the first two labels are compared. The min
        // keeps resize from padding a shorter list with empty strings.
        if (std::string(c.what) == "a zoomed range keeps neighbours apart") {
            labels.resize(std::min<std::size_t>(labels.size(), 2));
        }
        EXPECT_EQ(labels, c.labels) << c.what;
    }
    // A fraction is the tick's place within the range, so 0.5 in 0 to 3 stands at 0.5 / 3 and the
    // last tick exactly at 1.
    const std::vector<AxisTick> halves = axis_ticks(0, 3, 7, point);
    EXPECT_EQ(halves[1].fraction, 0.5 / 3);
    EXPECT_EQ(halves.back().fraction, 1);
}

TEST(ZoomHistory, StepsBackThroughEveryZoomAndNoFurther) {
    const DiagramRange first{1, 2, 0, 1};
    const DiagramRange second{1.5, 2, 0.5, 1};
    ZoomHistory history;
    EXPECT_TRUE(history.at_whole_map());
    EXPECT_FALSE(history.can_go_back());
    // Going back with nothing to undo reports false and leaves the whole map current.
    EXPECT_FALSE(history.go_back());
    EXPECT_EQ(history.current(), whole_map());

    // The history now holds the whole map, first and second. Replacing changes second in place, so
    // a single step back lands on first and not on the unreplaced second.
    history.zoom_to(first);
    history.zoom_to(second);
    // A turn of the wheel goes on: the step changes, no new one.
    history.replace_current({1.6, 2, 0.5, 1});
    EXPECT_EQ(history.current(), (DiagramRange{1.6, 2, 0.5, 1}));
    ASSERT_TRUE(history.go_back());
    EXPECT_EQ(history.current(), first);
    // Home is one more step, which Backspace undoes.
    history.zoom_to(whole_map());
    EXPECT_TRUE(history.at_whole_map());
    ASSERT_TRUE(history.go_back());
    EXPECT_EQ(history.current(), first);
    ASSERT_TRUE(history.go_back());
    EXPECT_EQ(history.current(), whole_map());
    EXPECT_FALSE(history.go_back());
}

// A column's work is the steps its orbit ran: up to the repetition for a cycle, up to the escape
// for a divergence, and the whole limit when neither came. The sign of repeat_step does not count,
// so -7 is seven steps.
TEST(DiagramComputation, ProgressCountsTheStepsTakenNotTheColumns) {
    Orbit cycle;
    cycle.kind = OrbitKind::cycle;
    cycle.repeat_step = 53;
    Orbit diverging;
    diverging.kind = OrbitKind::diverges;
    diverging.repeat_step = -7;
    const Orbit none;
    EXPECT_EQ(steps_taken(cycle, 1'000'000), 53);
    EXPECT_EQ(steps_taken(diverging, 1'000'000), 7);
    EXPECT_EQ(steps_taken(none, 1'000'000), 1'000'000);

    // The header's example: most columns done early is little of the work.
    EXPECT_DOUBLE_EQ(work_fraction(86'000, 86, 100, 1'000'000), 86'000.0 / 14'086'000.0);
    // The total is the steps taken plus the full limit for each unfinished column. Above, 14
    // columns are left at 1,000,000 steps each, so the share is 86,000 of 14,086,000, about 0.6 %,
    // although 86 of 100 columns are done. With every column finished nothing is left to add, and
    // the share is exactly 1 however early they repeated.
    EXPECT_EQ(work_fraction(0, 0, 100, 1500), 0.0);
    EXPECT_EQ(work_fraction(100 * 1500, 100, 100, 1500), 1.0);
    EXPECT_EQ(work_fraction(100 * 20, 100, 100, 1500), 1.0) << "every column repeated early";
    // Each finished column moves the share forward, however few steps it took.
    double before = 0;
    // With one column done the share is 10 / 9010, with two 20 / 8020: the steps grow while the
    // assumed remainder shrinks, so the share rises strictly.
    for (int finished = 1; finished <= 10; ++finished) {
        const double share = work_fraction(finished * 10, finished, 10, 1000);
        EXPECT_GT(share, before) << finished;
        before = share;
    }
}

TEST(AxisLabels, WholeAndApartInsideTheCanvasAtEveryDepth) {
    // The default font differs between machines, so the checks below compare with measured text
    // widths and never with fixed pixel counts.
    const QFontMetrics metrics{QFont()};
    const QRect area(64, 8, 800, 400);
    // The canvas is 876 pixels wide: 64 left of the picture, 800 for it and 12 to its right.
    // Labels may reach past the picture into these margins but not past the canvas.
    const int canvas_width = 64 + 800 + 12;
    struct Case {
        const char* what;
        DiagramRange range;
    };
    // The deepest range is only about 900 doubles wide, since doubles near 2.57 lie 4.4e-16 apart,
    // so its labels need many digits and are the hardest to keep apart. The last range puts a tick
    // at the right edge, where a label centred on it has just 12 pixels of margin.
    const Case cases[] = {
        {"the whole map", whole_map()},
        {"rates 1e-8 wide", {1.0016284, 1.00162841, 0, 1}},
        {"rates 4e-13 wide at the deepest zoom", {2.5699243024560, 2.5699243024564, 0, 1}},
        {"ending at the right edge", {2.9999999999996, 3, 0, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<AxisLabel> labels =
            rate_axis_labels(c.range, area, canvas_width, metrics, point);
        // An empty list would pass every check in the loop below.
        EXPECT_FALSE(labels.empty()) << c.what;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const AxisLabel& label = labels[i];
            EXPECT_GE(label.rect.width(), metrics.horizontalAdvance(label.text)) << c.what;
            EXPECT_GE(label.rect.left(), 0) << c.what << " " << label.text.toStdString();
            // QRect's right() is the last pixel inside the rectangle, so the limit is 875 and not
            // 876. For the same reason the strict comparison below means that neighbours share no
            // pixel column.
            EXPECT_LE(label.rect.right(), canvas_width - 1)
                << c.what << " " << label.text.toStdString();
            if (i > 0) {
                EXPECT_LT(labels[i - 1].rect.right(), label.rect.left())
                    << c.what << ": " << labels[i - 1].text.toStdString() << " and "
                    << label.text.toStdString() << " overlap";
            }
        }
    }
}

// The text has as many digits as it takes to read the same double back: 17 for 0.1 + 0.2, which is
// not the double 0.3, but a lone "3" for 3. The separator changes with the format, the digits do
// not.
TEST(ColumnText, RoundTripNumbers) {
    struct Case {
        double value;
        const NumberFormat& format;
        const char* text;
    };
    const Case cases[] = {
        {2.9175, point, "2.9175"},
        {0.1 + 0.2, point, "0.30000000000000004"},
        {0.1 + 0.2, comma, "0,30000000000000004"},
        {3, point, "3"},
        {1e-300, point, "1e-300"},
        {0.9999999999999996, point, "0.9999999999999996"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_trip_text(c.value, c.format), c.text) << hex(c.value);
    }
}

TEST(ColumnText, LinesForEachKindOfColumn) {
    // The orbits below are mostly copies of this one with a few fields changed, so a change here
    // reaches long_cycle, superstable, short_of_one and swinging too. The exponent is reported
    // over the last full period before the repetition: with step 100 and period 4, steps 96 to 99.
    Orbit cycle;
    cycle.w = 2.5;
    cycle.kind = OrbitKind::cycle;
    cycle.period = 4;
    cycle.rounding_period = 4;
    cycle.repeat_step = 100;
    cycle.attracting = true;
    cycle.multiplier = -0.5;
    cycle.values = {0.5, 1.125, 0.75, 1.25};
    cycle.shows_values = true;
    cycle.lyapunov = -0.12345678;
    Orbit long_cycle = cycle;
    // The copy keeps shows_values true and has nine values, so it is the cycle's length that must
    // keep the list out of the text.
    long_cycle.period = 9;
    long_cycle.rounding_period = 9;
    long_cycle.values.assign(9, 0.5);
    // At w = 1 the multiplier 1 - w is 0, and the logarithm of 0 gives the exponent minus
    // infinity.
    Orbit superstable = cycle;
    superstable.w = 1;
    superstable.period = 1;
    superstable.rounding_period = 1;
    superstable.values = {1};
    superstable.cycle_point = 1;
    superstable.multiplier = 0;
    superstable.lyapunov = -std::numeric_limits<double>::infinity();
    // Below w = 0.5 from x0 = 0.5 rounding stops the orbit one double short of the fixed point.
    Orbit short_of_one = superstable;
    short_of_one.w = 0.25;
    short_of_one.values = {0.9999999999999999};
    short_of_one.multiplier = 0.75;
    short_of_one.lyapunov = -0.2876820724517809;
    // The copy keeps rounding_period 1 while period becomes 2: the text calls it a cycle of period
    // 1 and names 2 as the period of the doubles themselves. The values are 6 doubles apart,
    // because 4 steps of 1.1e-16 lead from the lower one up to 1 and 2 steps of 2.2e-16 from there
    // to the upper one.
    Orbit swinging = short_of_one;
    swinging.w = 1.9;
    swinging.period = 2;
    swinging.values = {0.9999999999999996, 1.0000000000000004};
    swinging.multiplier = 1 - 1.9;
    swinging.doubles_apart = 6;
    swinging.lyapunov = -0.10536051565782628;
    // Values are set here as well, yet the expected line lists none, as there is no cycle for them
    // to belong to. Its exponent covers the second half of the limit, steps 751 to 1500.
    Orbit chaos;
    chaos.w = 2.9;
    chaos.kind = OrbitKind::none;
    chaos.values = {0.5, 0.7};
    chaos.shows_values = true;
    chaos.lyapunov = 0.5;
    Orbit diverging;
    diverging.w = 3;
    diverging.kind = OrbitKind::diverges;
    diverging.repeat_step = 7;
    struct Case {
        const char* what;
        const Orbit& orbit;
        const NumberFormat& format;
        const char* text;
    };
    const Case cases[] = {
        {"a short cycle lists its values", cycle, point,
         "w = 2.5 (r = 3.5): cycle of period 4, reached at step 100; Lyapunov exponent -0.123457 "
         "over steps 96 to 99; values "
         "0.5; 1.125; 0.75; 1.25"},
        {"in the locale's form", cycle, comma,
         "w = 2,5 (r = 3,5): cycle of period 4, reached at step 100; Lyapunov exponent -0,123457 "
         "over steps 96 to 99; values "
         "0,5; 1,125; 0,75; 1,25"},
        {"a long cycle does not", long_cycle, point,
         "w = 2.5 (r = 3.5): cycle of period 9, reached at step 100; Lyapunov exponent -0.123457 "
         "over steps 91 to 99"},
        {"a superstable cycle's exponent", superstable, point,
         "w = 1 (r = 2): cycle of period 1, reached at step 100; Lyapunov exponent -\u221E over "
         "step 99; values 1"},
        {"a value rounding left short of the fixed point says what it stands for", short_of_one,
         comma,
         "w = 0,25 (r = 1,25): cycle of period 1, reached at step 100; Lyapunov exponent -0,287682 "
         "over step 99; values "
         "0,9999999999999999 (1 within rounding)"},
        {"so do the values rounding keeps swinging around it", swinging, point,
         "w = 1.9 (r = 2.9): cycle of period 1, reached at step 100 \u2014 the exact cycle of the "
         "program's arithmetic has period 2, its values only 6 doubles apart, kept alive by "
         "rounding because the fixed point is only weakly attracting (multiplier -0.9); "
         "Lyapunov exponent -0.105361 over steps 98 to 99; values 0.9999999999999996; "
         "1.0000000000000004 (1 within "
         "rounding)"},
        {"no repetition", chaos, point,
         "w = 2.9 (r = 3.9): no repetition within 1500 steps; Lyapunov exponent 0.500000 over "
         "steps 751 to 1500"},
        {"divergence has no exponent", diverging, point, "w = 3 (r = 4): diverges at step 7"},
    };
    for (const Case& c : cases) {
        // The limit of 1500 shows up only in the line without a repetition; the others take their
        // steps from the orbit.
        EXPECT_EQ(column_text(c.orbit, 1500, c.format), c.text) << c.what;
    }
}

TEST(DoublingLabels, StandOnlyWhereNoOtherLineComesNear) {
    struct Case {
        const char* what;
        std::vector<DoublingMark> marks;
        std::vector<int> widths;
        std::vector<DoublingLabel> labels;
    };
    const Case cases[] = {
        {"lines far apart keep every label",
         {{100, 2}, {150, 4}},
         {10, 10},
         {{0, 102, 111}, {1, 152, 161}}},
        {"a line right after a label takes it away, and its own crowded label too",
         {{100, 2}, {113, 4}, {116, 8}, {150, 3}},
         {10, 10, 10, 10},
         {{3, 152, 161}}},
        {"a line just past the clearance leaves the label",
         {{100, 2}, {115, 4}},
         {10, 10},
         {{0, 102, 111}, {1, 117, 126}}},
        {"the line before must not touch either", {{100, 2}, {97, 4}}, {10, 10}, {}},
        {"two onsets in one column name neither", {{50, 3}, {50, 6}}, {10, 10}, {}},
        {"a label that would leave the picture is left out", {{190, 2}}, {10}, {}},
    };
    for (const Case& c : cases) {
        // In a picture 200 pixels wide, the label for column 190 would cover 192 to 201 and is
        // dropped.
        EXPECT_EQ(doubling_labels(c.marks, c.widths, 200), c.labels) << c.what;
    }
}

// Only the two starts that every rate maps to themselves, 0 and 1, get the note. The test for them
// is exact: 0x1p-1074, the smallest positive double, already counts as moving.
TEST(ColumnText, FlatStartsAndFileNames) {
    EXPECT_EQ(flat_start_note(1, point),
              "From x0 = 1 every rate stays at 1, so the diagram is a single flat line; move the "
              "start bar to change it.");
    EXPECT_NE(flat_start_note(0, point).find("stays at 0"), std::string::npos);
    EXPECT_EQ(flat_start_note(0.5, point), "");
    EXPECT_EQ(flat_start_note(0x1p-1074, point), "") << "the smallest start already moves";

    // The third argument is the start bar's position in hundredths, so 50 is written as x0.50 and
    // 200 as x2.00.
    EXPECT_EQ(suggested_diagram_name(0, 3, 50, "png"), "orbit-diagram-w0-3-x0.50.png");
    EXPECT_EQ(suggested_diagram_name(2.5, 2.75, 200, "csv"), "orbit-diagram-w2.5-2.75-x2.00.csv");
}

// The limit is 3 pixels on each axis separately: a move of (3, -3) is about 4.2 pixels long and
// still a click, while 4 pixels along one axis is not.
TEST(Canvas, ClicksAllowAShakyHand) {
    EXPECT_TRUE(is_click({10, 10}, {13, 7}));
    EXPECT_FALSE(is_click({10, 10}, {14, 10}));
    EXPECT_FALSE(is_click({10, 10}, {10, 6}));
}

TEST(DiagramComputation, ResultIsTheCoresDiagramWithItsPictureInOnePiece) {
    // Seven columns: the picture's slices of four do not divide them.
    const DiagramJob job{{2.4, 3, 0.25, 1.25}, 0.37, 3000, 7, 50};
    // The job goes through the window's computation, and the same range, start, steps and size
    // then go through the core's single render, which serves as the reference.
    const std::optional<DiagramResult> result = compute_diagram_result(job, std::stop_token{});
    ASSERT_TRUE(result.has_value());
    const std::vector<Orbit> columns =
        *testing::kept_columns({2.4, 3, 0.37, 3000, 7}, std::stop_token{});
    const DiagramImage image = testing::drawn_diagram(columns, 0.25, 1.25, 50);
    EXPECT_EQ(result->image.width, 7);
    EXPECT_EQ(result->image.height, 50);
    EXPECT_TRUE(result->image.pixels == image.pixels);
    // The loop indexes both lists by the same column, so unequal sizes must end the test here.
    ASSERT_EQ(result->columns.size(), columns.size());
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const Orbit& kept = result->columns[column];
        EXPECT_EQ(kept.w, columns[column].w);
        EXPECT_EQ(kept.lyapunov, columns[column].lyapunov);
        // The result keeps the values only of cycles short enough to be listed in the text line;
        // for longer cycles and for columns without one the list must come back empty.
        const bool listed = kept.kind == OrbitKind::cycle && kept.period <= listed_cycle_period;
        EXPECT_EQ(kept.values.size(), listed ? columns[column].values.size() : 0)
            << "column " << column;
    }

    // The stop is requested before the computation begins, and a stopped run must give no result
    // at all, not a partial picture.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(compute_diagram_result(job, stopped.get_token()).has_value());
}

}  // namespace
}  // namespace cobweb
