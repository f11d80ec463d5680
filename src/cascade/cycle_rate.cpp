/*
 * Finds a rate and a cycle point together by Newton's method in two unknowns. Each step runs the
 * whole orbit once, gathering both equations' values and their derivatives on the way, then solves
 * a 2 x 2 system and corrects point and rate at the same time. A stop request is honoured between
 * orbits, not within one.
 */
#include "cascade/cycle_rate.h"

#include "cascade/precise_growth.h"

namespace cobweb {

CycleResidual cycle_residual(const ExtendedPair& x, const Extended& w, std::int64_t period,
                             const Extended& multiplier) {
    const PreciseGrowth map(w);
    ExtendedPair point = x;
    Extended product(1);  // P_i = (f^i)'(x), which is also d x_i / d x
    Extended product_by_x;
    Extended product_by_w;
    Extended point_by_w;  // d x_i / d w
    // The order of updates matters: each line needs the product and the rate derivative as they
    // stood at x_i, so the product's derivatives come first and the product itself after them.
    for (std::int64_t i = 0; i < period; ++i) {
        const Extended value = point.high;
        const Extended slope = map.slope(value);
        // The slope at x_i depends on w directly and through x_i.
        const Extended slope_by_w =
            PreciseGrowth::slope_rate_derivative(value) + map.curvature() * point_by_w;
        product_by_w = product_by_w * slope + product * slope_by_w;
        product_by_x = product_by_x * slope + map.curvature() * product * product;
        point_by_w = slope * point_by_w + PreciseGrowth::rate_derivative(value);
        product = product * slope;
        point = map(point);
    }
    // The subtraction is done on pairs and rounded afterwards, because near a cycle the two values
    // almost cancel.
    return {rounded(point - x), product - multiplier, product,
            point_by_w,         product_by_x,         product_by_w};
}

RateSearch find_cycle_rate(std::int64_t period, const Extended& multiplier,
                           const Extended& start_rate, const StopToken& stop) {
    const Extended one(1);
    Extended w = start_rate;
    ExtendedPair x = PreciseGrowth(w).critical_point();
    for (int step = 0; step < newton_step_limit; ++step) {
        if (stop.stop_requested()) {
            return {SearchOutcome::stopped, w};
        }
        const CycleResidual r = cycle_residual(x, w, period, multiplier);
        // Cramer's rule on the 2 x 2 system J (dx, dw) = (return gap, multiplier gap).
        const Extended a = r.multiplier - one;
        // At a fold a tends to 0 and the second term carries the determinant. At x = 1, w = 2,
        // period 1, it is (-2)(-1) - 0 = 2.
        const Extended determinant = a * r.multiplier_by_w - r.end_rate * r.multiplier_by_x;
        const Extended x_change =
            (r.return_gap * r.multiplier_by_w - r.end_rate * r.multiplier_gap) / determinant;
        const Extended w_change =
            (a * r.multiplier_gap - r.multiplier_by_x * r.return_gap) / determinant;
        // A zero determinant shows up here as an infinite or NaN quotient and ends the search
        // before it spoils w and x.
        if (!x_change.is_finite() || !w_change.is_finite()) {
            return {SearchOutcome::unsettled, w};
        }
        // Both unknowns must have settled; the final correction is still applied below before the
        // rate is returned.
        const bool last_place =
            within_last_place(w_change, w) && within_last_place(x_change, x.high);
        w = w - w_change;
        x = x - ExtendedPair(x_change);
        if (last_place) {
            return {SearchOutcome::settled, w};
        }
    }
    return {SearchOutcome::unsettled, w};
}

}  // namespace cobweb
