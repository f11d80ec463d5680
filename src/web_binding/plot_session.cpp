/*
 * Runs the plot commands of one session on shared state: the stored rate, the raster, the history
 * and the description of what is drawn. Every command but step first drops a stepped run, so an
 * old stepper cannot go on drawing over a newer picture. Commands that may fail work inside
 * guarded, which turns what they throw into fields of the result. The picture, history and
 * description are read separately afterwards.
 */
#include "web_binding/plot_session.h"

#include "model/bar_scale.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "web_binding/bar_labels.h"
#include "web_binding/js_values.h"

namespace cobweb::web {

using emscripten::val;

PlotSession::PlotSession() {
    // The heading goes in before any command can add lines, and set_rate(0) gives stored_w a value
    // that a cobweb can use before the bar has moved.
    history_.append("History");
    set_rate(0);
}

std::string PlotSession::set_rate(int position) {
    stepper_.reset();
    state_.stored_w = rate_from_position(position);
    return rate_label(position);
}

// Unlike the rate, the start is not stored: cobweb and start_steps get its position with each
// call.
std::string PlotSession::set_start(int position) {
    stepper_.reset();
    return start_label(position);
}

val PlotSession::graph(int rate_position, int iterations) {
    stepper_.reset();
    return guarded([&](val& result) {
        result.set("caption", graph_command(state_, rate_position));
        const std::optional<int> iterate =
            iterations == 0 ? std::nullopt : std::optional<int>(iterations);
        draw_graph(picture_, state_, iterate);
        // Reached only once the curve is drawn, so a throw above leaves the earlier description
        // standing.
        description_.curve_drawn(rate_from_position(rate_position), iterate);
    });
}

val PlotSession::cobweb(int start_position) {
    stepper_.reset();
    return guarded([&](val& result) {
        description_.cobweb_started(state_.stored_w, start_from_position(start_position));
        const CobwebEnd end = cobweb_command(state_, start_position, picture_, history_);
        description_.cobweb_ended(end);
        result.set("steps", end.steps);
        result.set("repeated", end.repeated);
    });
}

val PlotSession::start_steps(int start_position) {
    stepper_.reset();
    return guarded([&](val&) {
        description_.cobweb_started(state_.stored_w, start_from_position(start_position));
        // If the constructor throws, stepper_ stays empty and the next step simply reports done.
        stepper_ = std::make_unique<CobwebStepper>(state_, start_position, picture_, history_);
    });
}

val PlotSession::step() {
    return guarded([&](val& result) {
        // Holds for the paths that leave early, by the return or by a throw; a step that succeeds
        // overwrites it below.
        result.set("done", true);
        if (!stepper_) {
            return;
        }
        try {
            stepper_->step(picture_, history_);
        } catch (...) {
            // describe_step reads the stepper, so it must run before the reset. The rethrow lets
            // guarded report the error.
            describe_step();
            stepper_.reset();
            throw;
        }
        describe_step();
        result.set("done", stepper_->ended());
        val point = val::null();
        if (const std::optional<PixelPoint> met = stepper_->last_point()) {
            point = val::object();
            point.set("x", static_cast<double>(met->x));
            point.set("y", static_cast<double>(met->y));
        }
        result.set("point", point);
        if (stepper_->ended()) {
            stepper_.reset();
        }
    });
}

// As the desktop's stepped run reports each step: where it stands, how it ended, or that an
// error cut it short.
void PlotSession::describe_step() {
    // Needs a live stepper_, which step makes sure of.
    if (!stepper_->ended()) {
        description_.cobweb_stepped(stepper_->steps());
    } else if (const std::optional<CobwebEnd> end = stepper_->end()) {
        description_.cobweb_ended(*end);
    } else {
        description_.cobweb_cut_short();
    }
}

std::string PlotSession::description() const {
    return description_.text(NumberFormat{});
}

val PlotSession::picture() const {
    return rgba_picture(picture_.data(), RasterSurface::width, RasterSurface::height);
}

val PlotSession::history_lines() const {
    return string_array(history_.lines);
}

val PlotSession::history_file() const {
    // Each line ends in a newline, the last one too: a fresh session gives "History\n".
    std::string text;
    for (const std::string& line : history_.lines) {
        text += line;
        text += '\n';
    }
    return byte_array(text);
}

}  // namespace cobweb::web
