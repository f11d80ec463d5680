#pragma once
// The time series computed and drawn away from the event thread: one job at a time, a new one
// stopping the old, the result handed back on the event thread.
//
// A job is the core's series for a request and its picture for a zoom and a size. A job whose
// request is that of the series already shown reuses it and only draws, so zooming and resizing
// never compute the orbit again. The worker never touches a widget: the result comes back
// through the owner's event queue, and a result of a job that a newer one replaced, or that was
// cancelled, is dropped. Starting a job, cancelling or destroying the computation stops the
// running job and waits for it, which takes no longer than a few thousand map steps or the
// drawing of one picture.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "text/number_format.h"
#include "time_series/time_series.h"
#include "time_series/time_series_image.h"

namespace cobweb {

bool same_request(const TimeSeriesRequest& a, const TimeSeriesRequest& b);

struct SeriesJob {
    TimeSeriesRequest request;
    std::optional<StepRange> zoom;  // none: all steps (see shown_steps)
    int width = 1;
    int height = 1;
    NumberFormat format;

    friend bool operator==(const SeriesJob& a, const SeriesJob& b) {
        return same_request(a.request, b.request) && a.zoom == b.zoom && a.width == b.width &&
               a.height == b.height && a.format == b.format;
    }
};

struct SeriesResult {
    SeriesJob job;
    std::shared_ptr<const TimeSeries> series;
    TimeSeriesPicture picture;
};

// The job's result on the calling thread, with `known` as its series when that was computed
// for the same request; none when `stop` is requested first. Throws what the core throws.
std::optional<SeriesResult> compute_series_result(const SeriesJob& job,
                                                  std::shared_ptr<const TimeSeries> known,
                                                  std::stop_token stop);

class SeriesComputation : public QObject {
public:
    using ResultHandler = std::function<void(SeriesResult)>;
    using FailureHandler = std::function<void(const QString& message)>;

    SeriesComputation(ResultHandler on_result, FailureHandler on_failure, QObject* parent);
    ~SeriesComputation() override;

    // Stops the running job, if any, and starts this one; `known` as above.
    void start(const SeriesJob& job, std::shared_ptr<const TimeSeries> known);
    // Stops the running job; its result never comes.
    void cancel();
    bool busy() const { return busy_; }

private:
    void deliver(std::uint64_t generation, SeriesResult result);
    void fail(std::uint64_t generation, const QString& message);

    ResultHandler on_result_;
    FailureHandler on_failure_;
    std::jthread worker_;
    std::uint64_t generation_ = 0;
    bool busy_ = false;
};

}  // namespace cobweb
