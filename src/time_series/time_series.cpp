#include "time_series/time_series.h"

#include <cmath>
#include <stdexcept>

#include "model/growth_map.h"
#include "orbit/lyapunov.h"

namespace cobweb {
namespace {

// How many steps are made between two looks at the stop request.
constexpr std::size_t steps_between_looks = 1 << 14;

void check_request(const TimeSeriesRequest& request) {
    if (!std::isfinite(request.rate) || !std::isfinite(request.start) ||
        !std::isfinite(request.offset) || !std::isfinite(request.start + request.offset)) {
        throw std::invalid_argument("the rate, the start and the offset must be finite");
    }
    if (request.steps < time_series_steps_min || request.steps > time_series_steps_max) {
        throw std::invalid_argument("the time series' steps lie outside their bounds");
    }
}

// Up to `length` values from `start`, x_(n+1) = map(x_n); with `stop_at_infinity` it ends
// after the first value that is not finite. False when `stop` was requested first.
bool follow(const GrowthMap& map, double start, std::size_t length, bool stop_at_infinity,
            const StopToken& stop, std::vector<double>& values) {
    values.reserve(length);
    double x = start;
    values.push_back(x);
    while (values.size() < length && !(stop_at_infinity && !std::isfinite(x))) {
        if (values.size() % steps_between_looks == 0 && stop.stop_requested()) {
            return false;
        }
        x = map(x);
        values.push_back(x);
    }
    return true;
}

// |x - x'| rounded once; two equal infinities have no distance, and IEEE says NaN.
std::vector<double> distances_between(const std::vector<double>& values,
                                      const std::vector<double>& offset_values) {
    std::vector<double> distances(values.size());
    for (std::size_t n = 0; n < values.size(); ++n) {
        distances[n] = std::fabs(values[n] - offset_values[n]);
    }
    return distances;
}

// x_0 is finite, so at least one value is.
double exponent_over_finite_values(double w, const TimeSeries& series) {
    if (!series.stopped_early()) {
        return lyapunov_exponent(w, series.values);
    }
    const std::vector<double> finite(series.values.begin(), series.values.end() - 1);
    return lyapunov_exponent(w, finite);
}

}  // namespace

bool TimeSeries::stopped_early() const {
    return !values.empty() && !std::isfinite(values.back());
}

std::optional<TimeSeries> compute_time_series(const TimeSeriesRequest& request, StopToken stop) {
    check_request(request);
    const GrowthMap map(request.rate);
    TimeSeries series;
    series.request = request;
    const auto most = static_cast<std::size_t>(request.steps) + 1;
    if (!follow(map, request.start, most, true, stop, series.values)) {
        return std::nullopt;
    }
    if (request.offset != 0) {
        // The second orbit is listed for the same steps as the first, whatever it does.
        if (!follow(map, request.start + request.offset, series.values.size(), false, stop,
                    series.offset_values)) {
            return std::nullopt;
        }
        series.distances = distances_between(series.values, series.offset_values);
    }
    series.lyapunov = exponent_over_finite_values(request.rate, series);
    return series;
}

TimeSeries compute_time_series(const TimeSeriesRequest& request) {
    return *compute_time_series(request, StopToken());
}

std::optional<std::int64_t> TimeSeries::first_identical_step() const {
    for (std::size_t step = 0; step < distances.size(); ++step) {
        // A distance of NaN is two orbits at -inf: not a meeting of values.
        if (distances[step] == 0) {
            return static_cast<std::int64_t>(step);
        }
    }
    return std::nullopt;
}

}  // namespace cobweb
