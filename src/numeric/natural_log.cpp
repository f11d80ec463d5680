#include "numeric/natural_log.h"

#include <cmath>
#include <stdexcept>

namespace cobweb {
namespace {

// ln 2 rounded to 64 bits: 0.B17217F7D1CF79AB C9E3... in hexadecimal rounds up.
const Extended ln_2 = Extended::from_bits(false, 16382, 0xB17217F7D1CF79ACULL);

// ln f for f in [sqrt(1/2), sqrt(2)): 2 atanh(s) with s = (f - 1) / (f + 1), |s| < 0.1716,
// as the series 2 (s + s^3/3 + s^5/5 + ...). Sixteen terms leave s^34/35 < 2^-90.
Extended log_near_one(double f) {
    const Extended one(1);
    const Extended x(f);
    const Extended s = (x - one) / (x + one);  // f - 1 and f + 1 are exact
    const Extended s_squared = s * s;
    constexpr int terms = 16;
    Extended sum = one / Extended(2 * terms - 1);
    for (int k = terms - 2; k >= 0; --k) {
        sum = one / Extended(2 * k + 1) + s_squared * sum;
    }
    return Extended(2) * s * sum;
}

}  // namespace

Extended natural_log(double significand, std::int64_t exponent) {
    if (!(std::isfinite(significand) && significand > 0)) {
        throw std::invalid_argument("a logarithm needs a finite positive number");
    }
    // frexp and the doubling are exact: significand = f * 2^e with f in [sqrt(1/2), sqrt(2)).
    int e = 0;
    double f = std::frexp(significand, &e);
    if (f < 0.70710678118654752) {
        f *= 2;
        --e;
    }
    const Extended power_part = Extended(exponent + e) * ln_2;
    return log_near_one(f) + power_part;
}

}  // namespace cobweb
