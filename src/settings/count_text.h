#pragma once
// Counts typed as an option's value: a number of steps, a picture's size.

#include <cstdint>
#include <optional>
#include <string_view>

namespace cobweb {

// A count typed as plain digits (leading zeros allowed), or -1 when the text is not one.
// Counts with more digits than any bound read as one more than a billion, so that every bound
// refuses them. Example: "0010" is 10; "1e3", "+5", "-5", "" and "10.0" are -1.
std::int64_t read_count(std::string_view text);

struct Dimensions {
    std::int64_t width;
    std::int64_t height;
};

// "WxH" with a lowercase x between two counts, or nothing. Example: "800x500" gives 800 and
// 500; "800X500", "800x" and "8x8x8" give nothing.
std::optional<Dimensions> read_dimensions(std::string_view text);

}  // namespace cobweb
