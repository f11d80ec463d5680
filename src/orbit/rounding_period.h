#pragma once
// The period of a cycle within rounding.
//
// Near a period doubling the orbit converges slowly, and rounding can leave it in an exact
// cycle of twice (or four times) the map's true period whose values differ only in their last
// bits: from x0 = 0.5, w = 1.9 ends in 0.9999999999999996 / 1.0000000000000004, four units
// apart, where the map has the fixed point 1. The period within rounding q is the smallest
// divisor of the exact period p such that values q steps apart in the cycle lie at most
// rounding_noise_units doubles apart.
//
// Why 1024 units: the spurious cycles rounding leaves are tens of units wide (4 at w = 1.9,
// 50 at w = 1.99, 24 between values two steps apart at w = 2.44005 from 0.37), and they widen
// as the rate nears a doubling, since the orbit is pushed back ever more weakly. A true
// cycle that has just split from its parent has branches about sqrt(w - w_doubling) apart:
// one double above w = 2 that is already some 10^8 units. 1024 leaves room for the spurious
// cycles and stays far below the true splits; only within a few units of rate of a doubling,
// where the two cannot be told apart in double, does the choice matter.

#include <cstdint>
#include <vector>

namespace cobweb {

inline constexpr std::uint64_t rounding_noise_units = 1024;

// How many doubles lie between a and b, counting one of the ends: 0 for equal values (-0.0
// and 0.0 too), 1 for neighbours, across zero as well. Saturates at UINT64_MAX; NaN counts as
// far from everything.
// Example: units_apart(0.9999999999999996, 1.0000000000000004) is 4.
std::uint64_t units_apart(double a, double b);

// The smallest divisor q of p = cycle.size() such that cycle[i] and cycle[(i + q) mod p] are at
// most rounding_noise_units apart for every i. 0 for an empty cycle.
// Example: {0.9999999999999996, 1.0000000000000004} gives 1; {0.5, 1.0} gives 2.
std::int64_t rounding_period(const std::vector<double>& cycle);

}  // namespace cobweb
