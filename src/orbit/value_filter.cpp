#include "orbit/value_filter.h"

#include <algorithm>
#include <bit>

namespace cobweb {
namespace {

// At least sixteen bits a value with two positions each: (1 - e^(-1/8))^2, a false alarm once
// in about 70 lookups, when the filter holds the expected count; once in about 270 where
// rounding up to a power of two doubled the bits.
constexpr std::int64_t bits_per_value = 16;

}  // namespace

ValueFilter::ValueFilter(std::int64_t expected_count) {
    const auto wanted =
        static_cast<std::uint64_t>(std::max<std::int64_t>(expected_count, 4)) * bits_per_value;
    const std::uint64_t bit_count = std::bit_ceil(wanted);
    bits_.assign(bit_count / 64, 0);
    mask_ = bit_count - 1;
}

}  // namespace cobweb
