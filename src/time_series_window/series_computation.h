#pragma once
// The time series computed and drawn away from the event thread, as a BackgroundJob.
//
// A job is the core's series for a request and its picture for a zoom and a size. A job whose
// request is that of the series already shown reuses it and only draws, so zooming and resizing
// never compute the orbit again. Stopping a job takes no longer than a few thousand map steps
// or the drawing of one picture.

#include <memory>
#include <optional>
#include <stop_token>

#include "text/number_format.h"
#include "time_series/time_series.h"
#include "time_series/time_series_image.h"
#include "widgets/background_job.h"

namespace cobweb {

struct SeriesJob {
    TimeSeriesRequest request;
    std::optional<StepRange> zoom;  // none: all steps (see shown_steps)
    int width = 1;
    int height = 1;
    NumberFormat format;

    friend bool operator==(const SeriesJob&, const SeriesJob&) = default;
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

// The window's job: the series and its picture, a job whose request is that of the series
// already shown reusing it.
class SeriesComputation : public BackgroundJob<SeriesResult> {
public:
    SeriesComputation(ResultHandler on_result, FailureHandler on_failure);

    // Stops the running job, if any, and starts this one; `known` as above.
    void start(const SeriesJob& job, std::shared_ptr<const TimeSeries> known);
};

}  // namespace cobweb
