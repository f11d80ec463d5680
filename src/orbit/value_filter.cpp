#include "orbit/value_filter.h"

#include <algorithm>
#include <bit>

namespace cobweb {
namespace {

// Sixteen bits a value with two positions each: a false alarm once in about 70 lookups.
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
