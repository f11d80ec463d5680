#include "numeric/product_of_difference.h"

#include <algorithm>
#include <cstdlib>

#include "numeric/extended_parts.h"

namespace cobweb {
namespace {

// Exponents of a and w up to this size keep x * w, the difference and the second product far
// inside the extended normal range for every normal x.
constexpr int largest_common_exponent = 8192;

bool allows_common_case(const Extended& value) {
    return ExtendedParts::kind(value) == ExtendedParts::Kind::finite &&
           !ExtendedParts::negative(value) &&
           std::abs(ExtendedParts::exponent(value)) <= largest_common_exponent;
}

}  // namespace

ProductOfDifference::ProductOfDifference(const Extended& a, const Extended& w)
    : a_(a),
      w_(w),
      a_window_{ExtendedParts::mantissa(a) >> 2, ExtendedParts::mantissa(a) << 62},
      w_mantissa_(ExtendedParts::mantissa(w)) {
    if (!allows_common_case(a) || !allows_common_case(w)) {
        return;  // no x takes the common case
    }
    const int a_exponent = ExtendedParts::exponent(a);
    const int w_exponent = ExtendedParts::exponent(w);
    // x = m * 2^(biased - 1023 - 63): the shift of x * w into a's window is
    // a_exponent - x_exponent - w_exponent + 1, and the window holds shifts 1 to 63.
    shift_for_x_biased_zero_ = a_exponent - w_exponent + 1024;
    // The difference's exponent lies from a_exponent - 61 (not cancelled below the window's
    // high word) to a_exponent; the result's from there plus x's exponent to 2 more, which must
    // stay within double's normal range below its top binade (-1022 to 1022).
    const int first = std::max({1, shift_for_x_biased_zero_ - 63, 62 - a_exponent});
    const int last = std::min({2046, shift_for_x_biased_zero_ - 1, 2043 - a_exponent});
    if (first <= last) {
        common_x_biased_ = {first, static_cast<unsigned>(last - first + 1)};
    }
    result_biased_base_ = a_exponent + 3;
}

double ProductOfDifference::general(double x) const {
    const Extended ex(x);
    return ((a_ - ex * w_) * ex).to_double();
}

}  // namespace cobweb
