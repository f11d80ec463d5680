// What the plot says it shows, command by command, without a window.

#include <gtest/gtest.h>

#include <functional>

#include "model/plot_description.h"

namespace cobweb {
namespace {

// Runs each row's commands on a plot description and compares the resulting sentence with the
// expected one. The commands build up state in call order: a curve first, then a cobweb started on
// it, then its steps or its end. The text reflects the state left by the last command, so a row
// shows either a finished sequence or one stopped half-way.
struct DescriptionCase {
    const char* what;
    std::function<void(PlotDescription&)> commands;
    NumberFormat format;
    const char* expected;
};

// An empty format gives a decimal point. Whatever the format, w is written with three decimals and
// x0 with two, so 0.5 reads 0.50.
const DescriptionCase cases[] = {
    {"the header's example",
     [](PlotDescription& plot) {
         plot.curve_drawn(2.9);
         plot.cobweb_started(2.9, 0.5);
         // The flag tells how the cobweb ended: false reads as stopped after that many steps, true
         // as a repetition at that step.
         plot.cobweb_ended({1500, false});
     },
     {},
     "Curve for w = 2.900 and cobweb from x0 = 0.50, stopped after 1500 steps"},
    {"nothing yet", [](PlotDescription&) {}, {}, "Nothing drawn yet"},
    {"a cobweb before any curve draws nothing",
     [](PlotDescription& plot) {
         // Without a curve the start is ignored, and the end that follows must not bring the
         // cobweb back.
         plot.cobweb_started(2.9, 0.5);
         plot.cobweb_ended({3, true});
     },
     {},
     "Nothing drawn yet"},
    {"the locale's separator",
     [](PlotDescription& plot) {
         plot.curve_drawn(0.005);
         plot.cobweb_started(0.005, 1.57);
         plot.cobweb_ended({41, true});
     },
     NumberFormat::with_separator(","),
     "Curve for w = 0,005 and cobweb from x0 = 1,57, repetition at step 41"},
    {"an error before the end leaves a cut-short cobweb",
     [](PlotDescription& plot) {
         plot.curve_drawn(3.0);
         // Neither a step nor an end follows, and a cobweb left in that state reads as cut short.
         plot.cobweb_started(3.0, 2.0);
     },
     {},
     "Curve for w = 3.000 and cobweb from x0 = 2.00, cut short by an error"},
    {"cobwebs pile up over the curve; the last one is described",
     [](PlotDescription& plot) {
         plot.curve_drawn(2.9);
         plot.cobweb_started(2.9, 0.5);
         plot.cobweb_ended({1500, false});
         // This cobweb has its own w, 2.895 against the curve's 2.9, so the sentence has to give
         // both.
         plot.cobweb_started(2.895, 0.0);
         plot.cobweb_ended({1, true});
     },
     {},
     "Curve for w = 2.900 and 2 cobwebs, the last for w = 2.895 from x0 = 0.00, "
     "repetition at step 1"},
    {"an iterate curve over the graph",
     [](PlotDescription& plot) {
         // The second argument is the order of the iterate, shown as f^2; rows that leave it out
         // mention no iterate.
         plot.curve_drawn(2.4, 2);
         plot.cobweb_started(2.4, 0.3);
         plot.cobweb_ended({57, true});
     },
     {},
     "Curve for w = 2.400 with its iterate f^2 and cobweb from x0 = 0.30, repetition at step 57"},
    {"a stepped cobweb tells its step, also when a bar left it there",
     [](PlotDescription& plot) {
         plot.curve_drawn(2.5);
         plot.cobweb_started(2.5, 0.3);
         plot.cobweb_stepped(1);
         // Step numbers are positions, not increments: after 1 and 12 the text says 12, not 13.
         plot.cobweb_stepped(12);
     },
     {},
     "Curve for w = 2.500 and cobweb from x0 = 0.30, drawn step by step to step 12"},
    {"a stepped cobweb whose step failed is cut short",
     [](PlotDescription& plot) {
         plot.curve_drawn(3.0);
         plot.cobweb_started(3.0, 2.0);
         plot.cobweb_stepped(4);
         // Overrides the step reached, so step 4 no longer appears in the text.
         plot.cobweb_cut_short();
     },
     {},
     "Curve for w = 3.000 and cobweb from x0 = 2.00, cut short by an error"},
    {"a stepped cobweb that reached its end says how",
     [](PlotDescription& plot) {
         plot.curve_drawn(2.5);
         plot.cobweb_started(2.5, 0.3);
         plot.cobweb_stepped(56);
         // The end replaces the stepped state, and its own count, 57, is the one shown instead of
         // 56.
         plot.cobweb_ended({57, true});
     },
     {},
     "Curve for w = 2.500 and cobweb from x0 = 0.30, repetition at step 57"},
    {"a new curve clears the cobwebs",
     [](PlotDescription& plot) {
         plot.curve_drawn(2.9);
         plot.cobweb_started(2.9, 0.5);
         plot.cobweb_ended({1500, false});
         plot.curve_drawn(1.0);
     },
     {},
     "Curve for w = 1.000"},
};

TEST(PlotDescription, SaysWhatThePlotShowsAfterEachCommand) {
    for (const DescriptionCase& c : cases) {
        // A fresh object for each row, so no curve or cobweb carries over from the row before.
        PlotDescription plot;
        c.commands(plot);
        EXPECT_EQ(plot.text(c.format), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace cobweb
