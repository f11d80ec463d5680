/*
 * Finds by Newton's method the rate at which an orbit started at the map's top comes back to it
 * after a whole period. Each Newton step runs the orbit once for the residual and its derivative,
 * and the search ends settled, unsettled or stopped.
 */
#include "cascade/superstable_rate.h"

#include "cascade/precise_growth.h"
#include "numeric/extended_pair.h"

namespace cobweb {

SuperstableResidual superstable_residual(const Extended& w, std::int64_t steps) {
    const PreciseGrowth map(w);
    const ExtendedPair top = map.critical_point();
    ExtendedPair x = top;
    // d x_i / d w: the orbit starts at the top, which moves with the rate.
    Extended x_rate = map.critical_point_derivative();
    for (std::int64_t i = 0; i < steps; ++i) {
        // Uses x_i, so it must come before x moves on to x_(i+1).
        x_rate = map.slope(x.high) * x_rate + PreciseGrowth::rate_derivative(x.high);
        x = map(x);
    }
    return {rounded(x - top), x_rate - map.critical_point_derivative()};
}

RateSearch find_superstable_rate(std::int64_t period, const Extended& start,
                                 const StopToken& stop) {
    Extended w = start;
    for (int step = 0; step < newton_step_limit; ++step) {
        if (stop.stop_requested()) {
            return {SearchOutcome::stopped, w};
        }
        const SuperstableResidual residual = superstable_residual(w, period);
        const Extended change = residual.value / residual.derivative;
        // A zero derivative or an overflowed orbit ends here, before it can spoil w.
        if (!change.is_finite()) {
            return {SearchOutcome::unsettled, w};
        }
        const Extended next = w - change;
        if (within_last_place(change, w)) {
            return {SearchOutcome::settled, next};
        }
        w = next;
    }
    return {SearchOutcome::unsettled, w};
}

}  // namespace cobweb
