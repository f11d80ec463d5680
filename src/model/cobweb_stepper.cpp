#include "model/cobweb_stepper.h"

#include <algorithm>
#include <string>

#include "numeric/verbatim_texts.h"
#include "plot/mapping.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

std::string step_line(int step, double x, double y, const NumberFormat& format) {
    return int_text(step) + " x: " + fixed_text(x, 6, 6, format) +
           " y: " + fixed_text(y, 6, 6, format);
}

}  // namespace

CobwebStepper::CobwebStepper(const PlotState& state, int start_position, Surface& surface,
                             HistoryList& history)
    : w_(state.stored_w), scale_units_(state.scale_units), x_(start_from_position(start_position)) {
    history.clear();
    history.append("History");
    trace_[0] = {x_, 0.0};
    // The row first: before any graph it is the row that fails, and nothing is drawn.
    const std::int64_t start_row = y_pix(scale_units_, 0.0);
    surface.move_to(x_pix(x_), start_row);
    surface.set_pen_color(clWhite);
}

PixelPoint CobwebStepper::stroke_to(Surface& surface, double x, double y) const {
    const std::int64_t column = x_pix(x);
    const PixelPoint point{column, y_pix(scale_units_, y)};
    surface.line_to(point.x, point.y);
    return point;
}

// Exact comparison of the stored doubles, so -0.0 and 0.0 are the same point. The start point
// (x0, 0) on the axis takes part.
bool CobwebStepper::visited_before() const {
    const TTracePoint& point = trace_[static_cast<std::size_t>(step_)];
    return std::any_of(trace_.begin(), trace_.begin() + step_, [&](const TTracePoint& earlier) {
        return earlier.x == point.x && earlier.y == point.y;
    });
}

void CobwebStepper::step(Surface& surface, HistoryList& history, const NumberFormat& format) {
    if (ended()) {
        return;
    }
    // Until the step is drawn whole: an error ends the run where it stands.
    failed_ = true;
    last_point_.reset();
    ++step_;
    const double y = growth(w_, x_);
    last_point_ = stroke_to(surface, x_, y);  // up or down to the curve
    trace_[static_cast<std::size_t>(step_)] = {x_, y};
    history.append(step_line(step_, x_, y, format));
    const bool repeated = visited_before();
    x_ = y;
    stroke_to(surface, x_, y);  // across to the diagonal
    failed_ = false;
    // Both ends are tested after the horizontal stroke, so every step that began is drawn whole.
    if (repeated) {
        history.append(verbatim::repetition);
    }
    if (step_ == cobweb_max_steps) {
        history.append(verbatim::array_end);
    }
    if (repeated || step_ == cobweb_max_steps) {
        end_ = CobwebEnd{step_, repeated};
    }
}

}  // namespace cobweb
