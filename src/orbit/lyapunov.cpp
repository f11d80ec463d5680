#include "orbit/lyapunov.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "numeric/extended.h"
#include "numeric/natural_log.h"

namespace cobweb {
namespace {

// value = significand * 2^e with the significand in [0.5, 1), as frexp gives it: the
// significand is returned and e added to `exponent`. Done on the bits for a normal value,
// which the product of factors nearly always is.
double split_exponent(double value, std::int64_t& exponent) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FFU);
    if (biased == 0 || biased == 0x7FF) {
        int scale = 0;
        const double significand = std::frexp(value, &scale);
        exponent += scale;
        return significand;
    }
    exponent += biased - 1022;
    constexpr std::uint64_t exponent_field = std::uint64_t{0x7FF} << 52;
    return std::bit_cast<double>((bits & ~exponent_field) | (std::uint64_t{1022} << 52));
}

}  // namespace

double lyapunov_exponent(double w, const std::vector<double>& values) {
    if (values.empty()) {
        throw std::invalid_argument("an exponent needs at least one value");
    }
    double significand = 1;
    std::int64_t exponent = 0;
    bool infinite = false;
    for (const double x : values) {
        // 1 + w (1 - 2x): at the fixed point x = 1 this is 1 - w rounded once.
        const double factor = std::fabs(1 + w * (1 - 2 * x));
        if (factor == 0) {
            return -std::numeric_limits<double>::infinity();
        }
        if (std::isinf(factor)) {
            infinite = true;  // only for rates far outside the map's range
            continue;
        }
        significand = split_exponent(significand * factor, exponent);
    }
    if (infinite) {
        return std::numeric_limits<double>::infinity();
    }
    const Extended count(static_cast<std::int64_t>(values.size()));
    return (natural_log(significand, exponent) / count).to_double();
}

}  // namespace cobweb
