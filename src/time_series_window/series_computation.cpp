/*
 * Runs one job at a time on a worker thread and returns its outcome through the event queue of the
 * thread this object lives in. start() gives each job a generation number, the worker posts its
 * result or error under that number, and deliver() or fail() passes it on only while the number is
 * current. The worker carries a copy of the number and touches neither generation_ nor busy_, so
 * they need no lock.
 */
#include "time_series_window/series_computation.h"

#include <QMetaObject>
#include <exception>
#include <new>

#include "time_series_window/step_zoom.h"

namespace cobweb {

bool same_request(const TimeSeriesRequest& a, const TimeSeriesRequest& b) {
    return a.rate == b.rate && a.start == b.start && a.steps == b.steps && a.offset == b.offset;
}

std::optional<SeriesResult> compute_series_result(const SeriesJob& job,
                                                  std::shared_ptr<const TimeSeries> known,
                                                  std::stop_token stop) {
    if (!known || !same_request(known->request, job.request)) {
        std::optional<TimeSeries> series = compute_time_series(job.request, stop);
        if (!series) {
            return std::nullopt;
        }
        known = std::make_shared<const TimeSeries>(std::move(*series));
    }
    // With a reused series this is the only stop check; the drawing takes no token and runs to its
    // end.
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    TimeSeriesPicture picture = render_time_series(
        *known, shown_steps(job.zoom, known->last_step()), job.width, job.height, job.format);
    return SeriesResult{job, std::move(known), std::move(picture)};
}

SeriesComputation::SeriesComputation(ResultHandler on_result, FailureHandler on_failure,
                                     QObject* parent)
    : QObject(parent), on_result_(std::move(on_result)), on_failure_(std::move(on_failure)) {}

SeriesComputation::~SeriesComputation() {
    // The worker posts to this object, so it has to end before any member goes.
    worker_ = {};  // requests the stop and joins
}

void SeriesComputation::start(const SeriesJob& job, std::shared_ptr<const TimeSeries> known) {
    // Joining is not enough: the old worker may already have queued its result, which only the new
    // generation number makes stale.
    worker_ = {};
    const std::uint64_t generation = ++generation_;
    busy_ = true;
    worker_ = std::jthread([this, generation, job,
                            known = std::move(known)](std::stop_token stop) mutable {
        const auto post = [this](auto call) {
            QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
        };
        // An exception leaving a thread's function would end the program, so errors travel as
        // messages. bad_alloc derives from std::exception and has to be caught first.
        try {
            if (std::optional<SeriesResult> result =
                    compute_series_result(job, std::move(known), std::move(stop))) {
                post([this, generation, result = std::move(*result)]() mutable {
                    deliver(generation, std::move(result));
                });
            }
        } catch (const std::bad_alloc&) {
            post([this, generation] {
                fail(generation,
                     QStringLiteral("Not enough memory for the time series with this many steps"));
            });
        } catch (const std::exception& error) {
            post([this, generation, message = QString::fromUtf8(error.what())] {
                fail(generation, message);
            });
        }
    });
}

void SeriesComputation::cancel() {
    worker_ = {};
    ++generation_;
    busy_ = false;
}

void SeriesComputation::deliver(std::uint64_t generation, SeriesResult result) {
    if (generation != generation_) {
        return;  // a newer job replaced this one
    }
    // Cleared before the handler runs, so busy() is already false there and a job the handler
    // starts stays marked as busy.
    busy_ = false;
    on_result_(std::move(result));
}

void SeriesComputation::fail(std::uint64_t generation, const QString& message) {
    if (generation != generation_) {
        return;
    }
    busy_ = false;
    on_failure_(message);
}

}  // namespace cobweb
