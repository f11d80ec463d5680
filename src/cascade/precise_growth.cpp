/*
 * Evaluates the growth map on pairs of extended values, while its derivatives, which only steer
 * Newton's method, use single ones.
 */
#include "cascade/precise_growth.h"

#include <cstdint>

namespace cobweb {
namespace {

const Extended one(1);
const Extended two(2);

}  // namespace

PreciseGrowth::PreciseGrowth(const Extended& w)
    : w_(w), twice_w_(w + w), one_plus_w_(two_sum(one, w)) {}

ExtendedPair PreciseGrowth::operator()(const ExtendedPair& x) const {
    // The factored form of x + w*x*(1 - x); two_sum keeps 1 + w without rounding loss.
    return x * (one_plus_w_ - x * w_);
}

ExtendedPair PreciseGrowth::critical_point() const {
    return one_plus_w_ / twice_w_;
}

Extended PreciseGrowth::critical_point_derivative() const {
    // Since x_c = 1/2 + 1/(2w), this is -1/(2w^2): -1/8 at w = 2.
    return -(one / (twice_w_ * w_));
}

Extended PreciseGrowth::slope(const Extended& x) const {
    return one_plus_w_.high - twice_w_ * x;
}

Extended PreciseGrowth::rate_derivative(const Extended& x) {
    return x * (one - x);
}

Extended PreciseGrowth::slope_rate_derivative(const Extended& x) {
    return one - two * x;
}

Extended unit_in_last_place(const Extended& value) {
    constexpr int exponent_bias = 16383;
    constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;
    // A lone integer bit with exponent e - 63 is 2^(e - 63), so 2.5, with e = 1, gives 2^-62.
    return Extended::from_bits(false, value.binary_exponent() - 63 + exponent_bias, integer_bit);
}

}  // namespace cobweb
