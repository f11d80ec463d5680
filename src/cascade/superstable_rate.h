#pragma once
// Superstable rates: where a cycle passes through the map's top x_c = (1 + w) / (2w), so that
// its multiplier is zero and it attracts fastest. The cycle of period n is superstable at a
// rate w with f_w^n(x_c) = x_c.

#include <cstdint>
#include "numeric/stop_token.h"

#include "cascade/newton_search.h"
#include "numeric/extended.h"

namespace cobweb {

// g(w) = f_w^steps(x_c) - x_c and its derivative g'(w), the orbit's rate derivative carried
// along from d x_c / d w. g is formed from a 128-bit orbit and rounded once; g' is plain.
// Example: at w = 1, x_c = 1 is the fixed point, so g is 0 for any number of steps.
struct SuperstableResidual {
    Extended value;
    Extended derivative;
};
SuperstableResidual superstable_residual(const Extended& w, std::int64_t steps);

// Newton's method on g from `start`, for the rate whose cycle of `period` runs through the top.
// Rates whose cycle has a period dividing `period` are roots too (s_(k-1) solves the equation
// of s_k), so the start must lie nearer the wanted root; the caller checks where it settled.
// Example: period 2 from 2.2 settles within a unit in the last place of sqrt(5).
RateSearch find_superstable_rate(std::int64_t period, const Extended& start, const StopToken& stop);

}  // namespace cobweb
