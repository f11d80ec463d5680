#include "model/cobweb.h"

#include <algorithm>
#include <array>

#include "numeric/verbatim_texts.h"
#include "plot/mapping.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

constexpr int max_steps = 1500;

std::string step_line(int step, double x, double y, const NumberFormat& format) {
    return int_text(step) + " x: " + fixed_text(x, 6, 6, format) +
           " y: " + fixed_text(y, 6, 6, format);
}

// Exact comparison of the stored doubles, so -0.0 and 0.0 are the same point.
bool visited_before(const std::array<TTracePoint, max_steps + 1>& trace, int step) {
    const TTracePoint& point = trace[static_cast<std::size_t>(step)];
    return std::any_of(trace.begin(), trace.begin() + step, [&](const TTracePoint& earlier) {
        return earlier.x == point.x && earlier.y == point.y;
    });
}

void stroke_to(Surface& surface, const PlotState& state, double x, double y) {
    const std::int64_t column = x_pix(x);
    surface.line_to(column, y_pix(state.scale_units, y));
}

}  // namespace

CobwebEnd cobweb_command(const PlotState& state, int start_position, Surface& surface,
                         HistoryList& history, const NumberFormat& format) {
    history.clear();
    history.append("History");
    double x = start_from_position(start_position);
    double y = 0.0;
    int step = 0;
    bool repeated = false;
    std::array<TTracePoint, max_steps + 1> trace;
    trace[0] = {x, y};
    // The row first: before any graph it is the row that fails, and nothing is drawn.
    const std::int64_t start_row = y_pix(state.scale_units, y);
    surface.move_to(x_pix(x), start_row);
    surface.set_pen_color(clWhite);
    do {
        ++step;
        y = growth(state, x);
        stroke_to(surface, state, x, y);  // up or down to the curve
        trace[static_cast<std::size_t>(step)] = {x, y};
        history.append(step_line(step, x, y, format));
        repeated = visited_before(trace, step);
        x = y;
        stroke_to(surface, state, x, y);  // across to the diagonal
    } while (step != max_steps && !repeated);
    if (repeated) {
        history.append(verbatim::repetition);
    }
    if (step == max_steps) {
        history.append(verbatim::array_end);
    }
    return {step, repeated};
}

}  // namespace cobweb
