#pragma once
// The growth map x -> x + w*x*(1 - x) = x * ((1 + w) - w*x) at one extended rate, on 128-bit
// values, with the slopes and rate derivatives that Newton's method carries along an orbit.
//
// An orbit of 2^k steps magnifies a rounding in its first step about 2.5^k-fold, and the
// cascade's rates need its end to a part in 10^19 or better; so the orbit's values are kept
// as pairs, while the derivatives, which only steer Newton's steps, are plain Extended.

#include "numeric/extended.h"
#include "numeric/extended_pair.h"

namespace cobweb {

class PreciseGrowth {
public:
    explicit PreciseGrowth(const Extended& w);

    const Extended& rate() const { return w_; }

    // x * ((1 + w) - w*x), with 1 + w held exactly. Example: at w = 3, 0.5 gives 1.25.
    ExtendedPair operator()(const ExtendedPair& x) const;

    // The map's top, x_c = (1 + w) / (2w), where its slope is zero; 1 at w = 1.
    ExtendedPair critical_point() const;
    // d x_c / d w = -1 / (2 w^2): the top moves left as the rate grows.
    Extended critical_point_derivative() const;

    // The slope f'(x) = (1 + w) - 2w*x; zero at the top. Example: at w = 3, 1 gives -2.
    Extended slope(const Extended& x) const;
    // The map's derivative in the rate, df/dw = x * (1 - x); zero at 0 and 1.
    static Extended rate_derivative(const Extended& x);
    // The slope's derivative in the rate, d f'(x) / dw = 1 - 2x.
    static Extended slope_rate_derivative(const Extended& x);
    // The slope's derivative in x, f''(x) = -2w, the same everywhere.
    Extended curvature() const { return -twice_w_; }

private:
    Extended w_;
    Extended twice_w_;
    ExtendedPair one_plus_w_;
};

// The unit in the last place of a finite non-zero value: 2^(e - 63) for 2^e <= |value| < 2^(e+1).
// Example: 2^-63 for 1, 2^-62 for 2.5.
Extended unit_in_last_place(const Extended& value);

}  // namespace cobweb
