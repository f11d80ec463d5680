// The cobweb one step at a time: each step adds exactly the next step's strokes and line of the
// whole run, the run ends where the whole run ends (repetition, array end, each error), and a
// step after the end does nothing.

#include "model/cobweb_stepper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/recording_surface.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "numeric/errors.h"
#include "plot/mapping.h"

namespace cobweb {
namespace {

using testing::Operation;
using testing::RecordingSurface;

// Each test compares a CobwebStepper with a run of cobweb_command from the same state and start
// position. The whole run is recorded first, as strokes, text lines and either an end or a
// failure. The stepper then draws on a surface and history of its own, and after each step these
// must equal a prefix of the recording. The prefix lengths follow from the layout: a move and a
// pen, then two strokes a step, and one heading line, then one line a step.
struct WholeRun {
    std::vector<Operation> operations;
    std::vector<std::string> lines;
    std::optional<CobwebEnd> end;
    bool failed = false;
};

WholeRun whole_run(const PlotState& state, int start_position) {
    RecordingSurface surface;
    MemoryHistory history;
    WholeRun run;
    try {
        run.end = cobweb_command(state, start_position, surface, history);
    } catch (const EMathError&) {
        run.failed = true;
    }
    // Copied after the try block so that a failing run still yields what it drew and wrote before
    // the error. Exceptions other than EMathError pass through and fail the test.
    run.operations = surface.operations;
    run.lines = history.lines;
    return run;
}

// A stepper started on a fresh PlotState throws EDivByZero for want of a scale, so the runs start
// from a state whose graph has been drawn.
PlotState after_graph(int rate_position) {
    PlotState state;
    state.stored_w = rate_from_position(rate_position);
    graph_command(state, rate_position);
    return state;
}

// The count is capped at the vector's size, so asking for more than a short or failed run recorded
// gives all of it instead of reading past its end.
template <typename T>
std::vector<T> first(const std::vector<T>& all, std::size_t count) {
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size()))};
}

TEST(CobwebStepper, EachStepAddsTheWholeRunsNextStep) {
    struct Case {
        const char* why;
        int rate_position;
        int start_position;
        double stored_w = -1;  // the rate bar's when negative
    };
    const Case cases[] = {
        {"x0 = 0 repeats the start point at step 1", 580, 0},
        {"a cycle of four", 500, 30},
        {"1500 steps without a repetition", 580, 50},
        {"a diverging run fails in y_pix of a vertical stroke", 600, 200},
        {"scale 5: a diverging run fails in x_pix after its step line", 0, 200, 3.0},
        {"x0 above 1 + 1/w diverges through tiny values first", 250, 180},
    };
    for (const Case& c : cases) {
        PlotState state = after_graph(c.rate_position);
        if (c.stored_w >= 0) {
            // Must come after the graph and before the whole run: the scale stays that of the
            // graph's rate, while both runs iterate with the new one.
            state.stored_w = c.stored_w;  // the rate bar moved after the graph
        }
        const WholeRun whole = whole_run(state, c.start_position);
        ASSERT_EQ(whole.failed, !whole.end.has_value()) << c.why;
        RecordingSurface surface;
        MemoryHistory history;
        CobwebStepper run(state, c.start_position, surface, history);
        // The constructor alone draws the first two operations and writes the first line, before
        // any step is taken.
        EXPECT_EQ(surface.operations, first(whole.operations, 2)) << c.why << ": move, pen";
        EXPECT_EQ(history.lines, first(whole.lines, 1)) << c.why;
        bool failed = false;
        while (!run.ended()) {
            EXPECT_FALSE(run.end().has_value()) << c.why;
            // Taken before the call, because the count must rise by one even when the step throws.
            const int step = run.steps() + 1;
            try {
                run.step(surface, history);
            } catch (const EMathError&) {
                failed = true;
            }
            EXPECT_EQ(run.steps(), step) << c.why;
            if (run.ended()) {
                // A failing step can break off partway through its output, and the counts below
                // hold for complete steps only. The ending step is therefore checked by the full
                // comparison after the loop.
                break;
            }
            // Two strokes a step after the move and the pen; one line a step after "History".
            EXPECT_EQ(surface.operations, first(whole.operations, 2 + 2 * step))
                << c.why << ", step " << step;
            EXPECT_EQ(history.lines, first(whole.lines, 1 + step)) << c.why << ", step " << step;
            // Index 0 is the move and index 1 the pen, so step 1 has its strokes at 2 and 3. The
            // last point must match the first of the two, the vertical one.
            const Operation vertical = whole.operations[static_cast<std::size_t>(2 * step)];
            ASSERT_TRUE(run.last_point().has_value()) << c.why;
            EXPECT_EQ(run.last_point()->x, vertical.a) << c.why << ", step " << step;
            EXPECT_EQ(run.last_point()->y, vertical.b) << c.why << ", step " << step;
        }
        EXPECT_EQ(failed, whole.failed) << c.why;
        EXPECT_EQ(surface.operations, whole.operations) << c.why;
        EXPECT_EQ(history.lines, whole.lines) << c.why;
        EXPECT_EQ(run.end().has_value(), whole.end.has_value()) << c.why;
        if (whole.end) {
            EXPECT_EQ(run.end()->steps, whole.end->steps) << c.why;
            EXPECT_EQ(run.end()->repeated, whole.end->repeated) << c.why;
        }
        // After the end a step draws and writes nothing.
        run.step(surface, history);
        EXPECT_EQ(surface.operations, whole.operations) << c.why;
        EXPECT_EQ(history.lines, whole.lines) << c.why;
    }
}

TEST(CobwebStepper, WithoutAScaleTheStartFailsAfterHistory) {
    const PlotState fresh;
    RecordingSurface surface;
    MemoryHistory history;
    history.append("typed by the user");
    EXPECT_THROW(CobwebStepper(fresh, 50, surface, history), EDivByZero);
    EXPECT_TRUE(surface.operations.empty());
    // The user's text is gone and only the heading remains, so the history is cleared and headed
    // before the missing scale raises the error.
    EXPECT_EQ(history.lines, std::vector<std::string>{"History"});
}

TEST(CobwebStepper, KeepsTheRateAndScaleItStartedWith) {
    PlotState state = after_graph(500);
    const WholeRun whole = whole_run(state, 30);
    RecordingSurface surface;
    MemoryHistory history;
    CobwebStepper run(state, 30, surface, history);
    // The whole run was recorded before this change. The stepper matches it only if it holds its
    // own rate and scale instead of reading them from the caller's state at each step.
    state = after_graph(0);  // another graph and rate after the start
    while (!run.ended()) {
        run.step(surface, history);
    }
    EXPECT_EQ(surface.operations, whole.operations);
    EXPECT_EQ(history.lines, whole.lines);
}

}  // namespace
}  // namespace cobweb
