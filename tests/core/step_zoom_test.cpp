// Zooming in n, the rules the desktop window and the page share: the steps kept of a zoom, a
// drag's steps (also from past the series' frame) and the wheel's, against values worked out
// by hand from the column rule.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "time_series/step_zoom.h"

namespace cobweb {
namespace {

// A zoom is first cut at the last step and kept only if at least two steps remain: {50, 80} in a
// series ending at 60 becomes {50, 60}, while {60, 80} would leave step 60 alone, so all of {0,
// 60} is shown.
TEST(StepZoom, ShownStepsKeepTheZoomWithinTheSeries) {
    const struct {
        const char* why;
        std::optional<StepRange> zoom;
        std::int64_t last_step;
        StepRange shown;
    } cases[] = {
        {"no zoom shows all", std::nullopt, 100, {0, 100}},
        {"a zoom inside stays", StepRange{20, 40}, 100, {20, 40}},
        {"a series that ran away cuts the zoom", StepRange{50, 80}, 60, {50, 60}},
        {"too little left shows all", StepRange{60, 80}, 60, {0, 60}},
        {"a zoom beyond the end shows all", StepRange{70, 80}, 60, {0, 60}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(shown_steps(test.zoom, test.last_step), test.shown) << test.why;
    }
}

// Each end is turned into its nearest step before the two are ordered, so the direction of the
// drag does not matter. Column 12 lies between 11 and 13 and goes to step 0; column 16 lies
// between 15 and 17 and goes to step 2.
TEST(StepZoom, DraggedStepsAreTheStepsUnderBothEnds) {
    const StepColumns columns(PixelRect{10, 0, 8, 8}, StepRange{0, 3});  // at 11, 13, 15, 17
    EXPECT_EQ(dragged_steps(columns, 12, 17), (StepRange{0, 3}));
    EXPECT_EQ(dragged_steps(columns, 17, 12), (StepRange{0, 3})) << "dragged to the left";
    EXPECT_EQ(dragged_steps(columns, 12, 16), (StepRange{0, 2})) << "a tie takes the earlier";
    EXPECT_EQ(dragged_steps(columns, 13, 15), (StepRange{1, 2}));
    // Column 14 is as near to 13 as to 15 and takes step 1, the step already under column 13, so
    // both ends name the same step.
    EXPECT_EQ(dragged_steps(columns, 13, 14), std::nullopt) << "one step is no range";
}

TEST(StepZoom, WheelKeepsThePointedStepAtItsShare) {
    const struct {
        const char* why;
        StepRange shown;
        std::int64_t last_step;
        std::int64_t at;
        int notches;
        // Empty where the wheel leaves the range as it was, so a caller can tell that nothing
        // changed.
        std::optional<StepRange> expected;
    } cases[] = {
        {"one notch in shows 4/5 around the middle", {0, 100}, 100, 50, 1, StepRange{10, 90}},
        {"in at the first step keeps it first", {0, 100}, 100, 0, 1, StepRange{0, 80}},
        {"out stops at all steps", {10, 90}, 100, 50, -3, StepRange{0, 100}},
        {"out of all steps changes nothing", {0, 100}, 100, 50, -1, std::nullopt},
        {"in stops at two steps", {4, 5}, 100, 4, 5, std::nullopt},
        {"a million steps, in at the end",
         {0, 1'000'000},
         1'000'000,
         1'000'000,
         1,
         StepRange{200'000, 1'000'000}},
    };
    // With the pointer on step 50 of {0, 100}, one notch in leaves a span of 80 with half of it on
    // each side: {10, 90}. At the last of a million steps the whole span of 800,000 lies to the
    // left, which gives 200,000 as the first step.
    for (const auto& test : cases) {
        EXPECT_EQ(wheeled_steps(test.shown, test.last_step, test.at, test.notches), test.expected)
            << test.why;
    }
}

TEST(StepZoom, APointerPastTheFrameCountsAsItsNearestEdge) {
    const PixelRect series{10, 0, 8, 8};  // steps 0 .. 3 at 11, 13, 15, 17
    const StepRange shown{0, 3};
    EXPECT_EQ(step_nearest(series, shown, 0), 0);
    EXPECT_EQ(step_nearest(series, shown, 99), 3);
    EXPECT_EQ(dragged_steps(series, shown, 0, 99), (StepRange{0, 3})) << "across the whole frame";
    EXPECT_EQ(dragged_steps(series, shown, 99, 13), (StepRange{1, 3})) << "from past the right";
    // Column 0 counts as the frame's left edge and column 12 is a tie that takes the earlier step,
    // so both ends are step 0.
    EXPECT_EQ(dragged_steps(series, shown, 0, 12), std::nullopt) << "only step 0";
    EXPECT_EQ(wheeled_steps_at(PixelRect{0, 0, 101, 8}, StepRange{0, 100}, 100, 50, 1),
              (StepRange{10, 90}))
        << "one column a step: column 50 is step 50";
    EXPECT_EQ(wheeled_steps_at(PixelRect{0, 0, 101, 8}, StepRange{0, 100}, 100, -20, 1),
              (StepRange{0, 80}))
        << "left of the frame turns around the first step";
}

}  // namespace
}  // namespace cobweb
