// The graph command: its samples, maximum, vertical scale and caption for every position of
// the rate bar, against the map's steps written out with exact rationals and an explicit
// rounding to a 64-bit mantissa after each operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "model/graph.h"
#include "model/plot_state.h"
#include "numeric/bit_cast.h"
#include "support/test_support.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

using testing::full_precision;

// The checks compare graph_command with an independent recomputation: reference_graph builds
// samples, maximum, scale and caption in rational arithmetic, and expect_same_samples compares two
// sample arrays bit by bit. The table tests pin a few values worked out by hand, and the sweep
// runs all 601 rate positions against the reference. The remaining tests call the command on a
// state that already holds values, or with another number format, to show what it overwrites and
// what it leaves.
struct ReferenceGraph {
    std::array<double, 401> samples{};
    double maximum = 0.0;
    std::int32_t scale_units = 0;
    std::string caption;
};

// i / 100 rounded to extended, for i = 0..400: the same for every rate.
const std::array<mpq_class, 401>& reference_abscissas() {
    // Built on the first call and shared afterwards, because the sweep reads these quotients for
    // 601 x 401 samples and rational division is slow.
    static const std::array<mpq_class, 401> abscissas = [] {
        std::array<mpq_class, 401> table;
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i] = reference::to_extended(reference::ratio(static_cast<long>(i), 100));
        }
        return table;
    }();
    return abscissas;
}

// ((1 + w) - (i * w) / 100) * (i / 100), each operation rounded to extended, each sample to
// double.
ReferenceGraph reference_graph(int rate_position) {
    using reference::to_extended;
    // Two roundings, first to extended and then to double, can differ in the last bit from a
    // single one, so both steps stay. Position 28 gives the double for 0.14.
    const mpq_class w =
        reference::to_double_value(to_extended(reference::ratio(rate_position, 200)));
    const mpq_class one_plus_w = to_extended(1 + w);
    ReferenceGraph graph;
    for (std::size_t i = 0; i < graph.samples.size(); ++i) {
        // The multiplication comes before the division by 100; swapping them would round
        // differently. For w = 3 and i = 400: 1200, then 12, then 4 - 12 = -8, and -8 * 4 = -32.
        const mpq_class i_times_w = to_extended(static_cast<long>(i) * w);
        const mpq_class slope_term = to_extended(i_times_w / 100);
        const mpq_class difference = to_extended(one_plus_w - slope_term);
        const mpq_class sample =
            reference::to_double_value(to_extended(difference * reference_abscissas()[i]));
        graph.samples[i] = reference::as_double(sample);
        // Starting the maximum at 0 is harmless, since sample 0 is itself 0.
        graph.maximum = std::max(graph.maximum, graph.samples[i]);
    }
    // Floor plus one keeps the scale strictly above the maximum, even for a whole number: 4.0
    // gives 5, 1.3333 gives 2.
    graph.scale_units = static_cast<std::int32_t>(std::floor(graph.maximum)) + 1;
    graph.caption = reference::fixed_text(reference::exact(graph.maximum), 4, 3, ".");
    return graph;
}

// Comparing bits tells 0.0 from -0.0 and lets a NaN match only the same NaN. The checks are
// non-fatal, so every differing sample is reported.
void expect_same_samples(const std::array<double, 401>& actual,
                         const std::array<double, 401>& expected, int rate_position) {
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(cobweb::bit_cast<std::uint64_t>(actual[i]),
                  cobweb::bit_cast<std::uint64_t>(expected[i]))
            << "position " << rate_position << ", sample " << i << ": " << full_precision(actual[i])
            << ", expected " << full_precision(expected[i]);
    }
}

TEST(GraphCommand, CaptionTable) {
    struct Case {
        const char* why;
        int rate_position;
        double maximum;
        // Index of the sample holding the maximum, at x = at / 100. For w = 3 the vertex is at 4 /
        // 6 = 0.667, so sample 67 is the nearest.
        std::size_t at;
        const char* caption;
        std::int32_t scale_units;
    } const cases[] = {
        {"w = 0: the diagonal, largest at x = 4", 0, 4.0, 400, "4.000", 5},
        {"w = 1: the vertex at x = 1", 200, 1.0, 100, "1.000", 2},
        {"w = 3: the vertex between samples", 600, 1.3333, 67, "1.333", 2},
        {"w = 0.14: the vertex beyond x = 4", 28, 2.32, 400, "2.320", 3},
    };
    for (const Case& c : cases) {
        PlotState state;
        EXPECT_EQ(graph_command(state, c.rate_position), c.caption) << c.why;
        EXPECT_EQ(state.scale_units, c.scale_units) << c.why;
        const double at_maximum = state.samples[c.at];
        EXPECT_EQ(*std::max_element(state.samples.begin(), state.samples.end()), at_maximum)
            << c.why;
        EXPECT_NEAR(at_maximum, c.maximum, 0.0001) << c.why;
    }
}

TEST(GraphCommand, ExactSamplesAtTheTableRows) {
    PlotState state;
    graph_command(state, 0);
    EXPECT_EQ(state.samples[400], 4.0);
    graph_command(state, 200);
    EXPECT_EQ(state.samples[100], 1.0);
    graph_command(state, 28);
    EXPECT_EQ(state.samples[400], 2.32) << full_precision(state.samples[400]);
    graph_command(state, 600);
    EXPECT_EQ(state.samples[400], -32.0) << full_precision(state.samples[400]);
}

// Each position's samples bit for bit, its maximum's caption and its scale, plus the bounds
// the plot relies on.
TEST(GraphCommand, EveryRatePositionMatchesTheReference) {
    // One state serves all positions, so a sample left over from the previous rate would show up
    // as a mismatch.
    PlotState state;
    for (int position = 0; position <= 600; ++position) {
        const std::string caption = graph_command(state, position);
        const ReferenceGraph expected = reference_graph(position);
        expect_same_samples(state.samples, expected.samples, position);
        EXPECT_EQ(caption, expected.caption)
            << "position " << position << ", maximum " << full_precision(expected.maximum);
        EXPECT_EQ(state.scale_units, expected.scale_units) << "position " << position;
        // At x = 1 the map gives 1 for any rate, so the scale is at least 2. Only w = 0 reaches 4
        // and needs 5; position 1 peaks at about 3.94, giving 4.
        EXPECT_GE(state.scale_units, position == 0 ? 5 : 2) << "position " << position;
        EXPECT_LE(state.scale_units, position == 0 ? 5 : 4) << "position " << position;
        for (const double sample : state.samples) {
            EXPECT_GE(sample, -32.0) << "position " << position;
            EXPECT_LE(sample, 4.0) << "position " << position;
        }
        if (::testing::Test::HasFailure()) {
            break;  // one position's report is enough to find the fault
        }
    }
}

TEST(GraphCommand, SecondClickStoresIdenticalValues) {
    for (const int position : {0, 1, 137, 200, 433, 599, 600}) {
        PlotState state;
        const std::string first_caption = graph_command(state, position);
        // A copy, because the second call writes into the same state.
        const PlotState first = state;
        const std::string second_caption = graph_command(state, position);
        EXPECT_EQ(second_caption, first_caption) << "position " << position;
        EXPECT_EQ(state.scale_units, first.scale_units) << "position " << position;
        expect_same_samples(state.samples, first.samples, position);
    }
}

TEST(GraphCommand, OverwritesEverySampleAndLeavesTheCobwebRateAlone) {
    PlotState state;
    // These starting values cannot come from the command: a skipped sample would stay NaN, and a
    // scale is never negative. The rate 0.7 differs from position 433's 2.165, so a write to
    // stored_w would be noticed.
    state.samples.fill(std::numeric_limits<double>::quiet_NaN());
    state.stored_w = 0.7;
    state.scale_units = -9;
    graph_command(state, 433);
    expect_same_samples(state.samples, reference_graph(433).samples, 433);
    EXPECT_EQ(state.stored_w, 0.7);
    EXPECT_EQ(state.scale_units, reference_graph(433).scale_units);
}

TEST(GraphCommand, CaptionUsesTheDecimalSeparator) {
    PlotState state;
    EXPECT_EQ(graph_command(state, 600, NumberFormat::with_separator(",")), "1,333");
    // Called again without a format, the caption has its point back, so the comma applied to that
    // one call only.
    EXPECT_EQ(graph_command(state, 600), "1.333");
}

}  // namespace
}  // namespace cobweb
