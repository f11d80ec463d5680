#include "orbit/lyapunov.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "numeric/extended.h"
#include "numeric/natural_log.h"
#include "orbit/split_exponent.h"

namespace cobweb {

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
