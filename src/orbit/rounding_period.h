#pragma once
// The period of a cycle within rounding.
//
// Near a period doubling the orbit converges slowly, and rounding can leave it in an exact
// cycle of twice (or four times) the map's true period whose values differ only in their last
// bits: from x0 = 0.5, w = 1.9 ends in 0.9999999999999996 / 1.0000000000000004 where the map
// has the fixed point 1. The period within rounding q is the smallest divisor of the exact
// period p such that values q steps apart in the cycle lie at most rounding_noise_units
// doubles apart.
//
// Distance is counted in doubles (how many lie between, see units_apart), so it means the same
// near 0.2 as near 1.3, and across a power of two: the pair above is 6 doubles apart (4 units
// of 2^-52 above and below 1).
//
// Why 1024: the cycles rounding leaves are a few dozen doubles wide (6 at w = 1.9, 75 at
// w = 1.99, 24 between values two steps apart at w = 2.44005 from 0.37), and they widen as
// the rate nears a doubling, where the orbit is pulled back ever more weakly. A true cycle
// that has just split from its parent has branches about sqrt(w - w_doubling) apart: one
// double above w = 2 that is already some 10^8 doubles. 1024 leaves room for the spurious
// cycles and stays far below the true splits; only within a few units of rate of a doubling,
// where the two cannot be told apart in double, does the choice matter.

#include <cstdint>
#include <vector>

namespace cobweb {

inline constexpr std::uint64_t rounding_noise_units = 1024;

// How many doubles lie between a and b, counting one of the ends: 0 for equal values (-0.0
// and 0.0 too), 1 for neighbours, across zero as well. Saturates at UINT64_MAX; NaN counts as
// far from everything.
// Example: units_apart(0.9999999999999996, 1.0000000000000004) is 6.
std::uint64_t units_apart(double a, double b);

// The smallest divisor q of p = cycle.size() such that cycle[i] and cycle[(i + q) mod p] are at
// most rounding_noise_units apart for every i. 0 for an empty cycle.
// Example: {0.9999999999999996, 1.0000000000000004} gives 1; {0.5, 1.0} gives 2.
std::int64_t rounding_period(const std::vector<double>& cycle);

}  // namespace cobweb
