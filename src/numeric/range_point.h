#pragma once
// A point a given fraction of the way through a range of doubles, rounded exactly.
//
// Column rates and row boundaries are fractions of a range: low + (high - low) * n / d. Done
// in double arithmetic, the difference and the product would each round, and near zero a
// range like 1e-300 .. 2e-300 would lose its columns to underflow. Here the exact rational is
// formed with integers (every finite double is a whole multiple of 2^-1074) and rounded once.

#include <cstdint>

namespace cobweb {

enum class RangeRounding {
    nearest,  // the nearest double, halves to the even one
    up,       // the smallest double not below the exact value
};

// low + (high - low) * numerator / denominator, rounded as asked. Throws std::invalid_argument
// unless 0 <= low <= high are finite and 0 <= numerator <= denominator, 1 <= denominator.
// Example: range_point(0, 3, 1, 1600, RangeRounding::nearest) is the double nearest to
// 0.001875, and range_point(0, 1, 1, 3, RangeRounding::up) is 0x1.5555555555556p-2 (one unit
// above the nearest, 0x1.5555555555555p-2).
double range_point(double low, double high, std::uint32_t numerator, std::uint32_t denominator,
                   RangeRounding rounding);

}  // namespace cobweb
