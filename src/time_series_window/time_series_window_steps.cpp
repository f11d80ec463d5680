// The time series window's steps: zooming in n, and reading steps with the pointer and the
// keyboard cursor, marked in the picture on the screen.

#include <QAction>

#include "time_series/step_pointing.h"
#include "time_series_window/series_canvas.h"
#include "time_series_window/time_series_window.h"

namespace cobweb {

// All Steps is judged by the steps in the picture, not by the zoom history, so it is also disabled
// when a zoom happens to cover everything. The end is the series' own last step, which comes
// before the requested one if the orbit stopped early.
void TimeSeriesWindow::update_zoom_actions() {
    const SeriesResult* result = finished_result();
    zoom_back_->setEnabled(zoom_.can_go_back());
    all_steps_->setEnabled(result != nullptr &&
                           !(result->picture.steps == StepRange{0, result->series->last_step()}));
}

// Requests a new picture only if the history reports a change. An empty `steps` stands for the
// whole series.
void TimeSeriesWindow::zoom_to(const std::optional<StepRange>& steps) {
    if (zoom_.zoom_to(steps)) {
        request_series();
    }
}

void TimeSeriesWindow::zoom_back() {
    if (zoom_.go_back()) {
        request_series();
    }
}

void TimeSeriesWindow::show_all_steps() {
    // Goes through the history like any other zoom, so Zoom Back can return to the range shown
    // before.
    zoom_to(std::nullopt);
}

std::optional<std::int64_t> TimeSeriesWindow::step_at_pixel(int x, int y) const {
    // Tests result_ and not finished_result(), so the pointer can still be resolved against the
    // picture on the screen while a newer one is being computed.
    if (!result_) {
        return std::nullopt;
    }
    return cobweb::step_at_pixel(result_->picture.layout, result_->picture.steps, x, y);
}

void TimeSeriesWindow::point_at(const std::optional<QPoint>& pixel) {
    // When the pointer leaves the picture, the pointed step is cleared but a cursor step set by
    // the keyboard stays.
    pointed_step_ = pixel ? step_at_pixel(pixel->x(), pixel->y()) : std::nullopt;
    if (pointed_step_) {
        cursor_step_.reset();  // the line follows the pointer until a key moves the cursor
    }
    mark_step();
    update_text_line();
}

void TimeSeriesWindow::drag_over(int x0, int x1) {
    // Pixels can be turned into steps only with the layout they were drawn in. While a new series
    // is being computed, the drag is ignored, as the old picture's steps may not fit the new
    // settings.
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    zoom_to(dragged_steps(result->picture.layout.series, result->picture.steps, x0, x1));
}

void TimeSeriesWindow::wheel_at(int notches, int x) {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    // An empty answer means that the wheel changes nothing. It must not be passed on, since
    // zoom_to() would take it as a wish for all steps.
    if (const std::optional<StepRange> steps =
            wheeled_steps_at(result->picture.layout.series, result->picture.steps,
                             result->series->last_step(), x, notches)) {
        zoom_to(steps);
    }
}

void TimeSeriesWindow::move_cursor(int by) {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    // The shown range is passed along so that the move is worked out for the steps in the picture.
    // Clearing the pointed step afterwards gives the keyboard precedence, as mark_step() and the
    // text line prefer the pointer's step when both are set.
    cursor_step_ = moved_cursor(cursor_step_, result->picture.steps, by);
    pointed_step_.reset();
    mark_step();
    update_text_line();
}

void TimeSeriesWindow::mark_step() {
    const std::optional<std::int64_t> step = pointed_step_ ? pointed_step_ : cursor_step_;
    const SeriesResult* result = finished_result();
    // Without a step, a finished result or a place for the step in this picture, the mark is
    // empty, and passing that on removes the one drawn before. A step kept from an older series
    // therefore leaves no stale line behind.
    const std::optional<StepMark> mark =
        step && result != nullptr ? step_mark(result->picture.layout, result->picture.steps, *step)
                                  : std::nullopt;
    canvas_->set_mark(mark
                          ? std::optional(SeriesCanvas::Mark{mark->column, mark->top, mark->bottom})
                          : std::nullopt);
}

}  // namespace cobweb
