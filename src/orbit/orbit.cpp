/*
 * Turns the end of an orbit search into the summary of one column. compute_orbit checks its
 * arguments, runs the whole search and passes the outcome to summarize_orbit, which a caller with
 * a finished search of its own can use directly, without those checks.
 */
#include "orbit/orbit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "orbit/lyapunov.h"
#include "orbit/orbit_search.h"
#include "orbit/rounding_period.h"

namespace cobweb {
namespace {

void check_orbit_arguments(double w, double x0, std::int64_t step_limit) {
    if (!std::isfinite(w) || !std::isfinite(x0)) {
        throw std::invalid_argument("the rate and the start must be finite");
    }
    if (step_limit < 1) {
        throw std::invalid_argument("an orbit needs a step limit of at least 1");
    }
}

}  // namespace

Orbit summarize_orbit(double w, OrbitValues found) {
    Orbit orbit;
    orbit.w = w;
    orbit.kind = found.kind;
    orbit.repeat_step = found.repeat_step;
    orbit.values = std::move(found.values);
    if (orbit.kind == OrbitKind::cycle) {
        orbit.period = found.repeat_step - found.first_step;
        // Reads orbit.values, so it has to come after the move above.
        const RoundingPeriod rounding = rounding_period(w, orbit.values);
        orbit.rounding_period = rounding.period;
        orbit.attracting = rounding.attracting;
        orbit.multiplier = rounding.multiplier;
        orbit.cycle_point = rounding.point;
        orbit.doubles_apart = rounding.doubles_apart;
    }
    orbit.shows_values = !orbit.values.empty();
    // minmax_element on an empty vector gives end iterators, which must not be dereferenced, and
    // lyapunov_exponent throws.
    if (!orbit.shows_values) {
        return orbit;
    }
    const auto [low, high] = std::minmax_element(orbit.values.begin(), orbit.values.end());
    orbit.x_min = *low;
    orbit.x_max = *high;
    orbit.lyapunov = lyapunov_exponent(w, orbit.values);
    return orbit;
}

Orbit compute_orbit(double w, double x0, std::int64_t step_limit) {
    check_orbit_arguments(w, x0, step_limit);
    // Without a stop token the search cannot be cancelled, so the optional holds a result.
    return summarize_orbit(w, *follow_orbit(w, x0, step_limit));
}

}  // namespace cobweb
