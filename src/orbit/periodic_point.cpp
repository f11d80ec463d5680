/*
 * Searches for a point that q steps of the map bring back to itself, alternating a full pass with
 * a Newton correction. Each pass carries the end point, the derivative product and the error gain
 * along together: end point and gain decide whether the cycle closes, the derivative sizes the
 * next correction. Whether the cycle attracts is not tested, so a repelling one can be returned
 * too.
 */
#include "orbit/periodic_point.h"

namespace cobweb {
namespace {

bool escaped(const Extended& x, int escape_exponent) {
    // Zero has no binary exponent; it is tested last, as it is rarely reached.
    return !x.is_finite() || (x.binary_exponent() >= escape_exponent && x != Extended());
}

}  // namespace

std::optional<CyclePass> ExtendedGrowthMap::pass(Extended y, std::int64_t q,
                                                 int escape_exponent) const {
    const Extended one(1);
    CyclePass result{y, one, Extended()};
    Extended derivative;
    for (std::int64_t i = 0; i < q; ++i) {
        result.end = step(result.end, derivative);
        if (escaped(result.end, escape_exponent)) {
            return std::nullopt;
        }
        result.multiplier = result.multiplier * derivative;
        // With q = 2 and slopes d0, d1 the gain runs 0, 1, |d1| + 1; d0 has no effect, as no step
        // error precedes it.
        result.error_gain = result.error_gain * derivative.abs() + one;
    }
    if (!result.multiplier.is_finite() || !result.error_gain.is_finite()) {
        return std::nullopt;
    }
    return result;
}

std::optional<PeriodicPoint> newton_periodic_point(const ExtendedGrowthMap& map, double start,
                                                   std::int64_t q, Extended tolerance,
                                                   const SearchWindow& window,
                                                   std::int64_t& steps_left) {
    const Extended one(1);
    Extended y(start);
    for (int passes = 0; passes < max_newton_passes && steps_left >= q; ++passes) {
        // Charged before the pass, so one that escapes early still costs its full q.
        steps_left -= q;
        const std::optional<CyclePass> pass = map.pass(y, q, window.escape_exponent);
        if (!pass) {
            return std::nullopt;
        }
        const Extended residual = pass->end - y;
        if (residual.abs() <= tolerance * pass->error_gain) {
            return PeriodicPoint{y, *pass};
        }
        // A slope of 0 (a neutral cycle) gives an infinite step, which leaves the window.
        y = y - residual / (pass->multiplier - one);
        // Only corrected iterates are tested; the start itself is not.
        if (!(y >= window.low && y <= window.high)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace cobweb
