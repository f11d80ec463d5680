#pragma once
// The Lyapunov exponent of a column's values: how fast nearby orbits separate.

#include <vector>

namespace cobweb {

// The mean of ln|1 + w (1 - 2x)| over `values` (the derivative of the growth map at each x),
// -infinity when a factor is exactly 0. The factors are multiplied in double, the running
// product kept as a significand in [1/2, 1) and a separate binary exponent (frexp is exact),
// and one logarithm of the product is taken at the end with natural_log, so the result has
// the same bits on every CPU. Throws std::invalid_argument when `values` is empty.
// Example: at the fixed point 1, values {1} with w = 0.5 give ln 0.5 = -0.6931471805599453.
double lyapunov_exponent(double w, const std::vector<double>& values);

}  // namespace cobweb
