// The time series window's requests and what it shows of them: a job for the current
// settings, its result or failure, a cancel; zooming in n; and reading steps with the pointer
// and the keyboard cursor into the text line.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "time_series_window/series_canvas.h"
#include "time_series_window/series_save_actions.h"
#include "time_series_window/step_text.h"
#include "time_series_window/time_series_window.h"
#include "widgets/work_progress.h"

namespace cobweb {
namespace {

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

// The rate as a title shows it: its first digits, cut with "…" where more follow.
QString short_rate(double w) {
    constexpr qsizetype shown_characters = 9;
    const QString text = text_of(shortest_text(w, {}));
    return text.size() <= shown_characters ? text : text.left(shown_characters) + u'…';
}

}  // namespace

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
        if (zoom_.current() != shown.zoom && !(zoom_.back() && zoom_.current() == shown.zoom)) {
            zoom_.zoom_to(shown.zoom);
        }
        last_job_ = shown;
    } else {
        last_job_.reset();
    }
    show_state();
    show_notice(QStringLiteral("Stopped: the picture shown before stays."));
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

void TimeSeriesWindow::update_zoom_actions() {
    const SeriesResult* result = finished_result();
    zoom_back_->setEnabled(zoom_.can_go_back());
    all_steps_->setEnabled(result != nullptr &&
                           !(result->picture.steps == StepRange{0, result->series->last_step()}));
}

void TimeSeriesWindow::zoom_to(const std::optional<StepRange>& steps) {
    if (zoom_.zoom_to(steps)) {
        request_series();
    }
}

void TimeSeriesWindow::zoom_back() {
    if (zoom_.back()) {
        request_series();
    }
}

void TimeSeriesWindow::show_all_steps() {
    zoom_to(std::nullopt);
}

std::optional<std::int64_t> TimeSeriesWindow::step_at_column(int x) const {
    if (!result_) {
        return std::nullopt;
    }
    const PixelRect& series = result_->picture.layout.series;
    return StepColumns(series, result_->picture.steps)
        .step_at(std::clamp(x, series.left, series.right()));
}

std::optional<std::int64_t> TimeSeriesWindow::step_at_pixel(int x, int y) const {
    if (!result_) {
        return std::nullopt;
    }
    const TimeSeriesLayout& layout = result_->picture.layout;
    const auto within_rows = [y](const PixelRect& area) {
        return y >= area.top && y <= area.bottom();
    };
    const bool in_rows = within_rows(layout.series) ||
                         (layout.distance_strip && within_rows(*layout.distance_strip));
    if (!in_rows || x < layout.series.left || x > layout.series.right()) {
        return std::nullopt;
    }
    return step_at_column(x);
}

void TimeSeriesWindow::point_at(const std::optional<QPoint>& pixel) {
    pointed_step_ = pixel ? step_at_pixel(pixel->x(), pixel->y()) : std::nullopt;
    if (pointed_step_) {
        cursor_step_.reset();  // the line follows the pointer until a key moves the cursor
    }
    mark_step();
    update_text_line();
}

void TimeSeriesWindow::drag_over(int x0, int x1) {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    const PixelRect& series = result->picture.layout.series;
    const auto inside = [&series](int x) { return std::clamp(x, series.left, series.right()); };
    zoom_to(dragged_steps(StepColumns(series, result->picture.steps), inside(x0), inside(x1)));
}

void TimeSeriesWindow::wheel_at(int notches, int x) {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    if (const std::optional<StepRange> steps = wheeled_steps(
            result->picture.steps, result->series->last_step(), *step_at_column(x), notches)) {
        zoom_to(steps);
    }
}

void TimeSeriesWindow::move_cursor(int by) {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    const StepRange& shown = result->picture.steps;
    // The first key puts the cursor on the first step shown; later ones move it.
    cursor_step_ =
        cursor_step_ ? std::clamp(*cursor_step_ + by, shown.first, shown.last) : shown.first;
    pointed_step_.reset();
    mark_step();
    update_text_line();
}

void TimeSeriesWindow::mark_step() {
    const std::optional<std::int64_t> step = pointed_step_ ? pointed_step_ : cursor_step_;
    const SeriesResult* result = finished_result();
    if (!step || result == nullptr || *step < result->picture.steps.first ||
        *step > result->picture.steps.last) {
        canvas_->set_mark(std::nullopt);
        return;
    }
    const TimeSeriesLayout& layout = result->picture.layout;
    const int x = StepColumns(layout.series, result->picture.steps).column_of(*step);
    const int bottom =
        layout.distance_strip ? layout.distance_strip->bottom() : layout.series.bottom();
    canvas_->set_mark(SeriesCanvas::Mark{x, layout.series.top, bottom});
}

void TimeSeriesWindow::update_title() {
    setWindowTitle(
        rate_from_diagram_
            ? QStringLiteral("Time Series – w = %1 from the orbit diagram").arg(short_rate(rate_))
            : QStringLiteral("Time Series"));
}

void TimeSeriesWindow::describe_picture() {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        canvas_->setAccessibleDescription(QStringLiteral("Being computed"));
        return;
    }
    const TimeSeries& series = *result->series;
    QString text = QStringLiteral("x_n against n for steps %1 to %2 of %3, w = %4, x0 = %5")
                       .arg(result->picture.steps.first)
                       .arg(result->picture.steps.last)
                       .arg(series.last_step())
                       .arg(text_of(shortest_text(series.request.rate, number_format_)))
                       .arg(text_of(shortest_text(series.request.start, number_format_)));
    if (series.has_offset()) {
        text += QStringLiteral(", and from the second start x0 + %1 with their distance below")
                    .arg(text_of(shortest_text(series.request.offset, number_format_)));
    }
    if (series.stopped_early()) {
        text += QStringLiteral("; x runs away to -inf at n = %1").arg(series.last_step());
    }
    canvas_->setAccessibleDescription(text + u'.');
}

void TimeSeriesWindow::update_text_line() {
    const QString w = text_of(shortest_text(rate_, number_format_));
    const QString x0 = text_of(shortest_text(start_, number_format_));
    QStringList lines;
    lines.append(rate_from_diagram_
                     ? QStringLiteral("w = %1 from the orbit diagram, x0 = %2 from the start "
                                      "bar; moving the rate bar follows the bars again.")
                           .arg(w, x0)
                     : QStringLiteral("w = %1 and x0 = %2, following the bars.").arg(w, x0));
    const SeriesResult* result = finished_result();
    const std::optional<std::int64_t> step = pointed_step_ ? pointed_step_ : cursor_step_;
    if (!notice_.isEmpty()) {
        lines.append(notice_);
    }
    if (computing()) {
        lines.append(QStringLiteral("Computing the time series…"));
    } else if (result != nullptr && step && *step <= result->series->last_step()) {
        lines.append(text_of(step_text(*result->series, *step, number_format_)));
    } else if (result != nullptr && notice_.isEmpty()) {
        lines.append(
            QStringLiteral("Point at a step to read its values; drag across steps or "
                           "turn the wheel to zoom in n, Home shows all steps."));
    }
    const double offset =
        second_start_offset(second_start_choice(second_start_->currentIndex()), start_);
    if (const std::optional<QString> refusal = second_start_refusal(start_, offset)) {
        lines.append(*refusal);
    }
    const QString joined = lines.join(u'\n');
    if (joined == text_line_->text()) {
        return;
    }
    text_line_->setText(joined);
    // A screen reader reads the line's description when it changes.
    text_line_->setAccessibleDescription(joined);
    QAccessibleEvent changed(text_line_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace cobweb
