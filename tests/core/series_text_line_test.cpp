// The time series' text line as the desktop window and the page both write it: a step's values
// with 17 digits (halves rounded to even, worked out by hand), the step under a pixel and the
// keyboard cursor within the steps shown, and the facts of a series.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "time_series/series_text_line.h"
#include "time_series/step_pointing.h"
#include "time_series/step_text.h"
#include "time_series/time_series.h"

namespace cobweb {
namespace {

TEST(SeriesStepText, NamesEachStepsDoublesWithSeventeenDigits) {
    StepValues one_orbit;
    one_orbit.step = 7;
    one_orbit.value = 0.1;
    EXPECT_EQ(step_text(one_orbit, {}), "n = 7: x_n = 0.10000000000000001");

    // 2250000000000000.25 is a double exactly: its 18th digit is a half, which rounds to even.
    StepValues two_orbits;
    two_orbits.step = 1000000;
    two_orbits.value = 2250000000000000.25;
    two_orbits.offset_value = -0.0;
    two_orbits.distance = 2250000000000000.75;
    EXPECT_EQ(step_text(two_orbits, {}),
              "n = 1000000: x_n = 2250000000000000.2, x'_n = -0.0000000000000000, "
              "|x_n - x'_n| = 2.2500000000000008e+15");
    EXPECT_EQ(seventeen_digit_text(-1.5e-7, NumberFormat::with_separator(",")),
              "-1,4999999999999999e-07");
}

TEST(SeriesStepText, ASeriesStepIsWrittenFromItsOwnValues) {
    const TimeSeries series =
        compute_time_series({.rate = 2.9, .start = 0.5, .steps = 10, .offset = 1e-12});
    const StepValues values = step_values(series, 3);
    EXPECT_EQ(values.value, series.values[3]);
    EXPECT_EQ(values.offset_value, series.offset_values[3]);
    EXPECT_EQ(values.distance, series.distances[3]);
    EXPECT_EQ(step_text(series, 3, {}), step_text(values, {}));
    EXPECT_EQ(
        step_values(compute_time_series({.rate = 2.9, .start = 0.5, .steps = 10}), 3).offset_value,
        std::nullopt);
}

TEST(SeriesTextLine, SettingsAndFacts) {
    EXPECT_EQ(series_settings_text("2.9", 0.5, {}), "w = 2.9 (r = 3.9) and x0 = 0.5");
    const TimeSeries series = compute_time_series(
        {.rate = 3, .start = 0.5, .steps = 20, .offset = std::nextafter(0.5, 1.0) - 0.5});
    ASSERT_TRUE(std::isfinite(series.lyapunov));
    const std::string facts = series_facts_text(series, {});
    EXPECT_EQ(facts.find("Lyapunov exponent "), 0u) << facts;
    EXPECT_NE(facts.find(" over the steps n = 0 to 20, whatever the zoom; both orbits are "
                         "identical from step 1: the second start rounds onto the first."),
              std::string::npos)
        << facts;
}

TEST(StepPointing, TheStepUnderAPixelAndTheCursorStayWithinWhatIsShown) {
    // Steps 0 .. 3 over 8 columns from 10, drawn at 11, 13, 15 and 17; a strip below.
    TimeSeriesLayout layout;
    layout.series = {10, 5, 8, 20};
    layout.distance_strip = PixelRect{10, 30, 8, 6};
    const StepRange shown{0, 3};
    const struct {
        int x, y;
        std::optional<std::int64_t> step;
    } cases[] = {{12, 5, 0},
                 {14, 24, 1},
                 {17, 35, 3},
                 {9, 10, std::nullopt},
                 {18, 10, std::nullopt},
                 {12, 4, std::nullopt},
                 {12, 27, std::nullopt},
                 {12, 36, std::nullopt}};
    for (const auto& test : cases) {
        EXPECT_EQ(step_at_pixel(layout, shown, test.x, test.y), test.step)
            << test.x << ", " << test.y;
    }
    EXPECT_EQ(moved_cursor(std::nullopt, {20, 60}, 1), 20) << "the first key: the first step";
    EXPECT_EQ(moved_cursor(59, {20, 60}, 5), 60);
    EXPECT_EQ(moved_cursor(21, {20, 60}, -5), 20);
    const std::optional<StepMark> mark = step_mark(layout, shown, 2);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->column, 15);
    EXPECT_EQ(mark->top, 5);
    EXPECT_EQ(mark->bottom, 35);
    EXPECT_FALSE(step_mark(layout, shown, 4));
}

}  // namespace
}  // namespace cobweb
