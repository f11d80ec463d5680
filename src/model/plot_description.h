#pragma once

#include <optional>
#include <string>

#include "model/cobweb.h"
#include "text/number_format.h"

namespace cobweb {

// What the plot pb shows, said in words for assistive tools, which cannot read a picture.
// The window reports each command as it draws; text() says what is on the plot now.
// Example in "." format: after curve_drawn(2.9), cobweb_started(2.9, 0.5) and
// cobweb_ended({1500, false}) the text is
// "Curve for w = 2.900 and cobweb from x0 = 0.50, stopped after 1500 steps".
class PlotDescription {
public:
    // The graph command drew the curve for the rate w on a fresh plot: earlier cobwebs are gone.
    // With `iterations` K it drew the iterate curve f^K over it too.
    void curve_drawn(double w, std::optional<int> iterations = std::nullopt);
    // The cobweb command starts drawing with the rate w from the start value x0, over what is
    // there. Before any curve the command draws nothing, so this changes nothing then.
    void cobweb_started(double w, double x0);
    // The cobweb that started last ended as `end`. Until then it counts as cut short by an
    // error: what it drew stays on the plot.
    void cobweb_ended(CobwebEnd end);
    // The cobweb that started last is drawn step by step and stands at step `steps` (a stepped
    // run that has not ended, or was left before its end); cobweb_cut_short() says that its
    // last step stopped with an error.
    void cobweb_stepped(int steps);
    void cobweb_cut_short();

    // "Nothing drawn yet"; "Curve for w = 2.900"; "Curve for w = 2.400 with its iterate f^2";
    // with a cobweb over the curve
    // "Curve for w = 2.900 and cobweb from x0 = 0.50, " and how it ended ("repetition at
    // step 41", "stopped after 1500 steps", "cut short by an error", "drawn step by step to
    // step 7"); "and cobweb for
    // w = 2.800 from ..." when the cobweb's rate is not the curve's; "and 3 cobwebs, the last
    // from ..." when several are drawn over each other. Numbers are rounded as the bars'
    // labels round them, to the bar's decimals, and written in `format`.
    std::string text(const NumberFormat& format) const;

    // The command line's run that draws exactly this plot: the curve's rate and iterate, and
    // the start of its one cobweb, if any. None when no run does: nothing drawn yet, several
    // cobwebs over each other, a cobweb at another rate than the curve's, or one drawn step by
    // step and left before its end.
    struct Run {
        double w = 0;
        std::optional<int> iterations;
        std::optional<double> x0;
    };
    std::optional<Run> repeatable_run() const;

private:
    struct Cobweb {
        double w;
        double x0;
        std::optional<CobwebEnd> end;
        std::optional<int> stepped_to;
    };

    std::string cobweb_text(const NumberFormat& format) const;

    std::optional<double> curve_w_;
    std::optional<int> iterations_;
    int cobwebs_ = 0;
    Cobweb last_{};
};

}  // namespace cobweb
