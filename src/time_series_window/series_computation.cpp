/*
 * Computes a series, or takes over a known one, and then draws it, on whichever thread calls. The
 * window's class wraps that function in a background job.
 */
#include "time_series_window/series_computation.h"

#include "time_series_window/step_zoom.h"

namespace cobweb {

std::optional<SeriesResult> compute_series_result(const SeriesJob& job,
                                                  std::shared_ptr<const TimeSeries> known,
                                                  std::stop_token stop) {
    if (!known || !(known->request == job.request)) {
        std::optional<TimeSeries> series = compute_time_series(job.request, stop);
        if (!series) {
            return std::nullopt;
        }
        known = std::make_shared<const TimeSeries>(std::move(*series));
    }
    // The last chance to stop: the drawing below is not given the token.
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    TimeSeriesPicture picture = render_time_series(
        *known, shown_steps(job.zoom, known->last_step()), job.width, job.height, job.format);
    // `known` is moved only now, after the drawing has read it.
    return SeriesResult{job, std::move(known), std::move(picture)};
}

SeriesComputation::SeriesComputation(ResultHandler on_result, FailureHandler on_failure)
    : BackgroundJob(QStringLiteral("Not enough memory for the time series with this many steps"),
                    std::move(on_result), std::move(on_failure)) {}

void SeriesComputation::start(const SeriesJob& job, std::shared_ptr<const TimeSeries> known) {
    // The job is captured by copy because the caller's reference may end before the work does; the
    // shared pointer keeps the old series alive meanwhile.
    BackgroundJob::start([job, known = std::move(known)](std::stop_token stop) {
        return compute_series_result(job, known, std::move(stop));
    });
}

}  // namespace cobweb
