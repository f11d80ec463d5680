#pragma once
// A cycle of the growth map itself, not of the program's rounded orbit: Newton's method on
// f^q(y) = y in the 64-bit-mantissa type, with f(x) = x * ((1 + w) - x * w) as the cobweb
// forms it and the derivative f'(x) = (1 + w) - 2 w x carried along the q steps.
//
// Nothing is rounded to double on the way, so the cycle found is the map's within the
// extended type's precision, 2^11 times finer than the doubles the orbit is stored in: where a
// computed orbit sits some doubles away from the cycle, the cycle is told apart from it.

#include <cstdint>
#include <optional>

#include "numeric/extended.h"

namespace cobweb {

// One pass of q steps of the map from y.
struct CyclePass {
    Extended end;         // f^q(y)
    Extended multiplier;  // f'(y_0) * ... * f'(y_(q-1)), the derivative of f^q at y
    // How much the orbit's own roundings can move f^q(y): the sum over the steps j of
    // |f'(y_(j+1)) * ... * f'(y_(q-1))|, the factor by which a unit error made at step j has
    // grown by the end. A computed orbit that errs by at most e a step ends within e * gain.
    Extended error_gain;
};

// The map of one rate in the extended type, kept unrounded.
class ExtendedGrowthMap {
public:
    explicit ExtendedGrowthMap(double w) : w_(w), one_plus_w_(Extended(1) + w_) {}

    // q steps from y; nothing once a point reaches 2^escape_exponent in size (an orbit that
    // runs off, which in the general arithmetic's slow paths would only cost time).
    // Example: ExtendedGrowthMap(1.5).pass(Extended(1), 1, 16) ends at 1 with the multiplier
    // -0.5 and the gain 1.
    std::optional<CyclePass> pass(Extended y, std::int64_t q, int escape_exponent) const;
    // One step, and the derivative at y.
    Extended step(Extended y, Extended& derivative) const {
        const Extended wy = w_ * y;
        const Extended difference = one_plus_w_ - wy;
        derivative = difference - wy;
        return y * difference;
    }

private:
    Extended w_;
    Extended one_plus_w_;
};

// A point of a cycle whose period divides q, with what one pass from it gives.
struct PeriodicPoint {
    Extended point;
    CyclePass pass;
};

// Where Newton's iterates may go: between low and high, and every point of a pass below
// 2^escape_exponent in size. A search that leaves it has wandered off from the values it
// started next to.
struct SearchWindow {
    Extended low;
    Extended high;
    int escape_exponent = 16;
};

// At most this many passes of q steps for one Newton search. Started next to a cycle it needs
// two or three; the rest lets a start a little farther off still arrive.
inline constexpr int max_newton_passes = 12;

// Newton's method on f^q(y) = y from y = start: y <- y - (f^q(y) - y) / (f^q'(y) - 1), until
// |f^q(y) - y| <= tolerance * error_gain(y), that is until the cycle closes to within what an
// error of `tolerance` a step could cause there; the point is then y and its pass. Each pass
// takes q from `steps_left`. Nothing when the passes (max_newton_passes) or the steps run out
// first, or the search leaves `window`.
// Example: w = 1.9, start 0.9999999999999996, q = 1, tolerance 2^-56 finds the fixed point 1
// exactly, multiplier 1 - w, in two passes.
std::optional<PeriodicPoint> newton_periodic_point(const ExtendedGrowthMap& map, double start,
                                                   std::int64_t q, Extended tolerance,
                                                   const SearchWindow& window,
                                                   std::int64_t& steps_left);

}  // namespace cobweb
