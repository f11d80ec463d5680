// The time series window's requests and what it shows of them: a job for the current
// settings, its result or failure, a cancel.

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "time_series_window/series_canvas.h"
#include "time_series_window/series_files.h"
#include "time_series_window/time_series_window.h"
#include "widgets/work_progress.h"

namespace cobweb {

bool TimeSeriesWindow::computing() const {
    return computation_->busy();
}

const SeriesResult* TimeSeriesWindow::finished_result() const {
    if (computing() || !result_ || !last_job_ || !(result_->job == *last_job_)) {
        return nullptr;
    }
    return &*result_;
}

double TimeSeriesWindow::current_offset() const {
    const double offset =
        second_start_offset(second_start_choice(second_start_->currentIndex()), start_);
    // A second start the start bar could not reach is left out, as the command line refuses it.
    return second_start_refusal(start_, offset) ? 0 : offset;
}

SeriesJob TimeSeriesWindow::current_job() const {
    const QSize size = canvas_->picture_size();
    return {{rate_, start_, steps_->value(), current_offset()},
            zoom_.current(),
            size.width(),
            size.height(),
            number_format_};
}

void TimeSeriesWindow::request_series() {
    if (!isVisible()) {
        return;  // the size to draw for is known once the window is laid out
    }
    const SeriesJob job = current_job();
    if (last_job_ && job == *last_job_) {
        show_state();
        return;
    }
    computation_->start(job, result_ ? result_->series : nullptr);
    last_job_ = job;
    notice_.clear();
    progress_->start();
    cancel_->setEnabled(true);
    show_state();
}

void TimeSeriesWindow::steps_changed() {
    // The zooms were steps of the old N.
    zoom_.clear();
    cursor_step_.reset();
    request_series();
}

void TimeSeriesWindow::computation_ended() {
    progress_->stop();
    cancel_->setEnabled(false);
}

void TimeSeriesWindow::show_result(SeriesResult result) {
    computation_ended();
    result_ = std::move(result);
    // The pointer may rest on the new picture without moving.
    if (const std::optional<QPoint> pixel = canvas_->pixel_under_pointer()) {
        pointed_step_ = step_at_pixel(pixel->x(), pixel->y());
    }
    if (cursor_step_) {
        const StepRange& shown = result_->picture.steps;
        cursor_step_ = std::clamp(*cursor_step_, shown.first, shown.last);
    }
    show_state();
}

void TimeSeriesWindow::show_failure(const QString& message) {
    computation_ended();
    last_job_.reset();  // the same request may be tried again
    show_state();
    report_(message);
}

void TimeSeriesWindow::cancel_computation() {
    if (!computing()) {
        return;
    }
    computation_->cancel();
    computation_ended();
    if (result_) {
        // Back to what the kept picture shows: its steps and its zoom, which then ask for
        // nothing new.
        const SeriesJob& shown = result_->job;
        const QSignalBlocker quiet(steps_);
        steps_->setValue(static_cast<int>(shown.request.steps));
        if (zoom_.current() != shown.zoom && !(zoom_.go_back() && zoom_.current() == shown.zoom)) {
            zoom_.zoom_to(shown.zoom);
        }
        last_job_ = shown;
    } else {
        last_job_.reset();
    }
    show_state();
    show_notice(stopped_notice());
}

void TimeSeriesWindow::show_state() {
    canvas_->show_picture(result_ ? &result_->picture.image : nullptr);
    // Only the picture of the current settings is taken out: never an older one under its name.
    save_actions_->set_available(finished_result() != nullptr);
    update_zoom_actions();
    mark_step();
    update_title();
    describe_picture();
    update_text_line();
}

void TimeSeriesWindow::show_notice(const QString& notice) {
    notice_ = notice;
    update_text_line();
}

}  // namespace cobweb
