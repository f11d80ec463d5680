#pragma once
// From model values to pixels, on the plot geometry: the point (0, 0) lies at pixel (20, 420);
// one unit of x is 100 pixels; `scale_units` units of y span 400 pixels.
//
// The results are 64-bit and never wrap: a point far outside the surface stays far outside,
// so a stroke toward it crosses the surface where the true line would. Results beyond the
// 64-bit range saturate; they belong to points more than 10^18 pixels away, where only the
// direction of a stroke matters.

#include <cstdint>

namespace cobweb {

// Round(x * 100) + 20, halves to even: x_pix(0.125) == 32, x_pix(0.375) == 58.
// Throws EInvalidOp when x * 100 does not round to a signed 64-bit integer.
std::int64_t x_pix(double x);

// 420 - Round(q * y) with q = 400 div scale_units (integer division, taken first), halves to
// even: with scale_units 3, y_pix(1) == 287 and y_pix(1.5) == 220. The cobweb's vertical
// mapping. Throws EDivByZero when scale_units is 0, then EInvalidOp when q * y does not round
// to a signed 64-bit integer.
std::int64_t y_pix(std::int32_t scale_units, double y);

// 420 - (Trunc(400 * sample) div scale_units), cutting toward zero twice: with scale_units 2,
// curve_row(0.004) == 420 and curve_row(-0.004) == 420. The curve's vertical mapping.
// Throws EDivByZero when scale_units is 0 and EInvalidOp when 400 * sample does not fit.
std::int64_t curve_row(std::int32_t scale_units, double sample);

}  // namespace cobweb
