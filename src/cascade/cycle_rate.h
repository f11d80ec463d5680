#pragma once
// Rates where a cycle has a given multiplier: -1 where it gives way to the cycle of twice its
// period (a period doubling), +1 where it is born beside a twin (the period-3 window's onset).
//
// A cycle point x of period n at rate w with multiplier m solves two equations at once,
//     f_w^n(x) - x = 0   and   (f_w^n)'(x) - m = 0,
// in the two unknowns x and w. Newton's method on the pair needs the Jacobian
//     | P - 1    dX/dw |        X = f^n(x), P = (f^n)'(x) = the product of f' along the orbit,
//     | dP/dx    dP/dw |
// whose entries are carried along the orbit with the second derivatives f'' = -2w and
// d f' / dw = 1 - 2x. The system stays well conditioned at a doubling (P - 1 = -2) and at a
// fold (P - 1 = 0, but dX/dw and dP/dx are not), where eliminating x would not.

#include <cstdint>
#include "numeric/stop_token.h"

#include "cascade/newton_search.h"
#include "numeric/extended.h"
#include "numeric/extended_pair.h"

namespace cobweb {

// Both equations' values and the Jacobian at (x, w).
// Example: at the fixed point x = 1, w = 2, n = 1, m = -1 both values are 0, P = -1 and
// dX/dw = x(1 - x) = 0.
struct CycleResidual {
    Extended return_gap;       // f^n(x) - x, from a 128-bit orbit
    Extended multiplier_gap;   // P - m
    Extended multiplier;       // P
    Extended end_rate;         // dX/dw
    Extended multiplier_by_x;  // dP/dx
    Extended multiplier_by_w;  // dP/dw
};
CycleResidual cycle_residual(const ExtendedPair& x, const Extended& w, std::int64_t period,
                             const Extended& multiplier);

// Newton's method on both equations from `start_rate` and the top x_c there, which the cycles
// searched for pass near. Settles when the rate's step falls to a unit in its last place and
// the point's to a unit in its own.
// Example: period 2, multiplier -1 from 2.45 settles on sqrt(6) within a unit in the last place.
RateSearch find_cycle_rate(std::int64_t period, const Extended& multiplier,
                           const Extended& start_rate, const StopToken& stop);

}  // namespace cobweb
