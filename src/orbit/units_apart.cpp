#include "orbit/units_apart.h"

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

}  // namespace cobweb
