#pragma once
// How far apart two doubles are, counted in doubles.
//
// Counting the doubles between two values means the same near 0.2 as near 1.3 and across a
// power of two, which a difference does not: 0.9999999999999996 and 1.0000000000000004 are
// 6 doubles apart (4 units of 2^-53 below 1 and 2 units of 2^-52 above it).

#include <cstdint>

namespace cobweb {

// How many doubles lie between a and b, counting one of the ends: 0 for equal values (-0.0
// and 0.0 too), 1 for neighbours, across zero as well. Saturates at UINT64_MAX; NaN counts as
// far from everything.
// Example: units_apart(0.9999999999999996, 1.0000000000000004) is 6.
std::uint64_t units_apart(double a, double b);

}  // namespace cobweb
