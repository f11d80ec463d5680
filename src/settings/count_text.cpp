/*
 * Reads digit-only counts and pairs of them, with -1 as the mark of a text that is no count.
 */
#include "settings/count_text.h"

#include <algorithm>
#include <charconv>

namespace cobweb {

std::int64_t read_count(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return -1;
    }
    // Zeros go before the length is measured, so "0000000010" is 10, not too long; the last one
    // stays, so "000" is 0.
    while (text.size() > 1 && text.front() == '0') {
        text.remove_prefix(1);
    }
    constexpr std::int64_t beyond_every_bound = 1'000'000'001;
    // Nine digits reach at most 999999999, so the conversion below cannot overflow.
    if (text.size() > 9) {
        return beyond_every_bound;
    }
    std::int64_t count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

std::optional<Dimensions> read_dimensions(std::string_view text) {
    const std::size_t mark = text.find('x');
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const std::int64_t width = read_count(text.substr(0, mark));
    // A second x lands in this part and makes it -1.
    const std::int64_t height = read_count(text.substr(mark + 1));
    if (width < 0 || height < 0) {
        return std::nullopt;
    }
    return Dimensions{width, height};
}

}  // namespace cobweb
