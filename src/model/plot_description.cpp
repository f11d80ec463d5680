/*
 * Keeps a small record of what the plot commands drew and turns it, on request, into a sentence or
 * into the parameters of a run that repeats it. A drawn curve resets the cobweb count; a started
 * cobweb raises the count and replaces the stored one. The reports of an end, a step or an error
 * then amend only that latest cobweb, so they must arrive in drawing order, curve first.
 */
#include "model/plot_description.h"

#include "model/bar_scale.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

// As the bars' labels round them: four significant digits, at most the bar's decimals.
std::string rate_text(double w, const NumberFormat& format) {
    return fixed_text(w, 4, rate_bar_scale.decimals, format);
}

std::string start_text(double x0, const NumberFormat& format) {
    return fixed_text(x0, 4, start_bar_scale.decimals, format);
}

// An end takes precedence over a step count, so a stepped run that has finished reads like one
// drawn in one go.
std::string end_text(const std::optional<CobwebEnd>& end, std::optional<int> stepped_to) {
    if (!end.has_value()) {
        return stepped_to ? "drawn step by step to step " + int_text(*stepped_to)
                          : "cut short by an error";
    }
    if (end->repeated) {
        return "repetition at step " + int_text(end->steps);
    }
    return "stopped after " + int_text(end->steps) + " steps";
}

}  // namespace

void PlotDescription::curve_drawn(double w, std::optional<int> iterations) {
    curve_w_ = w;
    iterations_ = iterations;
    // The stored cobweb keeps its old values here; the zero count is what keeps the readers from
    // using them.
    cobwebs_ = 0;
}

std::optional<PlotDescription::Run> PlotDescription::repeatable_run() const {
    if (!curve_w_.has_value() || cobwebs_ > 1) {
        return std::nullopt;
    }
    if (cobwebs_ == 0) {
        return Run{*curve_w_, iterations_, std::nullopt};
    }
    // A cobweb cut short by an error is cut short the same way on the command line.
    const bool left_before_its_end = !last_.end.has_value() && last_.stepped_to.has_value();
    // The rates are compared as exact doubles, so two that round to the same label text still
    // count as different.
    if (last_.w != *curve_w_ || left_before_its_end) {
        return std::nullopt;
    }
    return Run{*curve_w_, iterations_, last_.x0};
}

void PlotDescription::cobweb_started(double w, double x0) {
    if (!curve_w_.has_value()) {
        return;
    }
    ++cobwebs_;
    last_ = {w, x0, std::nullopt, std::nullopt};
}

void PlotDescription::cobweb_ended(CobwebEnd end) {
    if (cobwebs_ > 0) {
        last_.end = end;
    }
}

void PlotDescription::cobweb_stepped(int steps) {
    if (cobwebs_ > 0) {
        last_.stepped_to = steps;
    }
}

void PlotDescription::cobweb_cut_short() {
    // This needs no count check: before the first cobweb there is nothing to reset, and after a
    // new curve the stored cobweb is not read.
    last_.stepped_to.reset();
}

std::string PlotDescription::text(const NumberFormat& format) const {
    if (!curve_w_.has_value()) {
        return "Nothing drawn yet";
    }
    std::string text = "Curve for w = " + rate_text(*curve_w_, format);
    if (iterations_) {
        text += " with its iterate f^" + int_text(*iterations_);
    }
    if (cobwebs_ > 0) {
        text += cobweb_text(format);
    }
    return text;
}

std::string PlotDescription::cobweb_text(const NumberFormat& format) const {
    std::string text = cobwebs_ == 1 ? " and cobweb" : " and " + int_text(cobwebs_) + " cobwebs";
    if (cobwebs_ > 1) {
        text += ", the last";
    }
    // The cobweb iterates the rate the bar shows now, which may differ from the curve's.
    if (last_.w != *curve_w_) {
        text += " for w = " + rate_text(last_.w, format);
    }
    return text + " from x0 = " + start_text(last_.x0, format) + ", " +
           end_text(last_.end, last_.stepped_to);
}

}  // namespace cobweb
