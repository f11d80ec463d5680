#pragma once
// The period within rounding: the period of the map's attracting cycle that a computed cycle
// shadows.
//
// The program's orbit is the map rounded to double at every step, and it stops at its first
// exact repetition, of period p. Near a period doubling that exact cycle can be longer than
// the map's: below the doubling the map's cycle attracts with a multiplier near -1, and the
// roundings keep the orbit swinging around it, in a cycle of twice its period whose values lie
// about (rounding error) / (1 - |multiplier|) apart. From x0 = 0.5 at w = 1.9 the orbit ends
// in 0.9999999999999996 / 1.0000000000000004 where the map has the fixed point 1 (multiplier
// -0.9). Just past the doubling the map's own doubled cycle is only about
// sqrt(w - w_doubling) wide, so near the doubling no distance tells the two apart; stability
// does. Below the doubling the parent cycle attracts, above it it repels.
//
// So q is the smallest divisor of p such that the map has a cycle of period q that
// - Newton's method on f^q(y) = y finds from the computed cycle's first value
//   (periodic_point.h, in the 64-bit-mantissa type),
// - lies within the computed values: its i-th point within the spread of the computed values
//   i, i + q, i + 2q, ... widened by how far rounding can hold an orbit from that cycle, and
// - attracts: |multiplier| = |f'(y_0) * ... * f'(y_(q-1))| < 1.
// How far rounding can hold an orbit: a computed step errs by at most e (one unit in the last
// place of the cycle's largest value, twice the rounding's half unit), which the cycle carries
// on, so a computed orbit that closes into a cycle stays within e * gain / (1 - |multiplier|)
// of the map's cycle at its first point (gain as in CyclePass) and the next bound is
// |f'| * bound + e. The margin is twice that.
//
// Divisors are tried in increasing order, and the first attracting one ends the search. When
// none of them, p itself included, gives an attracting cycle, the repetition is not the
// shadow of an attracting cycle: one that rounding made in a chaotic orbit, or an orbit that
// sits exactly on a cycle that does not attract (x0 = 1 above w = 2, or every value at w = 0).
// q is then p and the cycle counts as not attracting.
//
// The work is bounded: all the Newton searches of one cycle share rounding_check_steps(p)
// steps of the extended map. Started next to a cycle a search takes two or three passes of q
// steps, so a cycle that repeats shows its period with a small part of that; a long cycle that
// rounding made in a chaotic orbit (each divisor's search ends after its first pass, where the
// multiplier is already vast, or wanders) uses it up, and the divisors not reached count as not
// attracting.

#include <cstdint>
#include <vector>

namespace cobweb {

// What the stability rule says about one computed cycle.
struct RoundingPeriod {
    std::int64_t period = 0;  // q; p when no divisor's cycle attracts; 0 for no values
    bool attracting = false;  // whether the map's cycle of period q attracts
    double multiplier = 0;    // that cycle's multiplier, rounded to double; 0 when not attracting
    // That cycle's point next to the first computed value, rounded to double; 0 when not
    // attracting. For the fixed point this is what the values are within rounding.
    double point = 0;
    // The most doubles (see units_apart) between values q steps apart in the computed cycle:
    // how far the roundings have split the map's cycle. 0 when q = p.
    std::uint64_t doubles_apart = 0;
};

// The steps of the extended map all the searches for one cycle of period p may take together:
// 4 p + 4096. A few passes over the small divisors and two over p fit; the whole sum of a long
// period's divisors, each with its passes, does not need to.
std::int64_t rounding_check_steps(std::int64_t period);

// The period within rounding of `cycle`, the values of an exact cycle of the program's orbit
// for rate w in step order (p = cycle.size()).
// Example: w = 1.9 and {0.9999999999999996, 1.0000000000000004} give q = 1, attracting, with
// the multiplier 1 - w = -0.9, the point 1 and the values 6 doubles apart; w = 2.1 and the map's
// own 2-cycle give q = 2; w = 2.9 and {1} (x0 = 1, where the fixed point repels) give q = 1, not
// attracting.
RoundingPeriod rounding_period(double w, const std::vector<double>& cycle);

}  // namespace cobweb
