#include "orbit/rounding_period.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace cobweb {
namespace {

// The doubles in order as integers: the bit pattern for +0 and up, its negation for the
// negative values, so -0.0 and 0.0 both give 0 and neighbours differ by 1.
std::int64_t ordered_position(double value) {
    std::int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits >= 0 ? bits : -(bits & std::numeric_limits<std::int64_t>::max());
}

bool within_noise_at_shift(const std::vector<double>& cycle, std::size_t shift) {
    const std::size_t period = cycle.size();
    for (std::size_t i = 0; i < period; ++i) {
        if (units_apart(cycle[i], cycle[(i + shift) % period]) > rounding_noise_units) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::uint64_t units_apart(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    // Both positions lie within +-(2^63 - 2^52), so the difference fits an unsigned word.
    const std::int64_t p = ordered_position(a);
    const std::int64_t q = ordered_position(b);
    return p >= q ? static_cast<std::uint64_t>(p) - static_cast<std::uint64_t>(q)
                  : static_cast<std::uint64_t>(q) - static_cast<std::uint64_t>(p);
}

std::int64_t rounding_period(const std::vector<double>& cycle) {
    const std::size_t period = cycle.size();
    for (std::size_t q = 1; q < period; ++q) {
        if (period % q == 0 && within_noise_at_shift(cycle, q)) {
            return static_cast<std::int64_t>(q);
        }
    }
    return static_cast<std::int64_t>(period);
}

}  // namespace cobweb
