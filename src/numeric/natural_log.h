#pragma once
// The natural logarithm with the same bits on every CPU.
//
// The C library's log may round its last bit differently from one CPU or library version to
// the next, and the orbit diagram's exponent and shading must not. This one uses only the
// software 64-bit-mantissa arithmetic: error well below one unit of a double, and identical
// everywhere.

#include <cstdint>

#include "numeric/extended.h"

namespace cobweb {

// ln(significand * 2^exponent) for a finite significand > 0, with extended precision (an
// error of a few units of 2^-64 relative). Throws std::invalid_argument for other
// significands.
// Example: natural_log(1, 1) is ln 2 = 0.6931471805599453094 (to extended precision), and
// natural_log(1, 0) is exactly 0.
Extended natural_log(double significand, std::int64_t exponent);

}  // namespace cobweb
