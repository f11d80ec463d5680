#pragma once
// One orbit of the growth map step by step, x_n against n, and beside it the orbit of a second
// start a little away, to show how fast two nearby orbits part.
//
// The values are the cobweb's own: x_0 = x0 and x_(n+1) = growth(w, x_n), the step of the
// cobweb's history with its roundings, so line n of a cobweb's history shows x_(n-1) and
// y = x_n of the series for the same bars. Unlike the cobweb the series does not stop at a
// repetition (a cycle simply repeats); it stops early only at its first value that is not
// finite, which it keeps: an orbit that runs away overflows to -inf.

#include <cstdint>
#include <optional>
#include <vector>
#include "numeric/stop_token.h"

#include "time_series/time_series_limits.h"

namespace cobweb {

struct TimeSeriesRequest {
    double rate = 0;                                 // w
    double start = 0;                                // x0
    std::int64_t steps = time_series_steps_default;  // N
    // D: the second start is the double sum x0 + D. Zero means no second start.
    double offset = 0;

    friend bool operator==(const TimeSeriesRequest&, const TimeSeriesRequest&) = default;
};

struct TimeSeries {
    TimeSeriesRequest request;
    // x_0 .. x_N, or x_0 .. x_k when x_k is the first value that is not finite.
    std::vector<double> values;
    // With a second start, x'_n for the same n and the distances |x_n - x'_n|, each difference
    // rounded once to double (NaN where both orbits are -inf); empty without one.
    std::vector<double> offset_values;
    std::vector<double> distances;
    // The Lyapunov exponent of the orbit, as the orbit diagram defines it (orbit/lyapunov.h),
    // over its finite values.
    double lyapunov = 0;

    bool has_offset() const { return !offset_values.empty(); }
    // Whether the last value is the first that is not finite.
    bool stopped_early() const;
    // The last step shown: values.size() - 1.
    std::int64_t last_step() const { return static_cast<std::int64_t>(values.size()) - 1; }
    // With a second start, the first n at which x'_n equals x_n: from there on the two orbits
    // are one, as each step maps equal values to equal values. None when they never meet or
    // there is no second start. Example: at w = 3 from x0 = 0.5 the next double above rounds
    // onto x_1 = 1.25, so they meet at n = 1.
    std::optional<std::int64_t> first_identical_step() const;
};

// The series for `request`. Throws std::invalid_argument unless rate, start and offset are
// finite, start + offset is finite, and steps lies within time_series_steps_min .. _max.
// Example: w = 1 from x0 = 0.5 with N = 2 gives 0.5, 0.75, 0.9375; with D = 0.25 the second
// orbit is 0.75, 0.9375, 0.99609375 and the distances 0.25, 0.1875, 0.05859375.
TimeSeries compute_time_series(const TimeSeriesRequest& request);

// The same, giving up with nothing when `stop` is requested before it is done; it looks every
// few thousand steps.
std::optional<TimeSeries> compute_time_series(const TimeSeriesRequest& request, StopToken stop);

}  // namespace cobweb
