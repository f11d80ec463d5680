#pragma once
// What the readers of counts and sizes share: the form of a refusal, and a count or a size
// checked against its bounds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cobweb {

// The option, the text typed and why it is refused, one space apart: every refusal of a value
// reads so. Example: ("--steps", "0", "is out of range: 1 to 1000000") gives
// "--steps 0 is out of range: 1 to 1000000".
std::string refusal(std::string_view option, std::string_view text, std::string_view why);

// Reads `text` as plain digits within minimum .. maximum into `count`, or returns why not.
// Example: ("--steps", "1500", 1, 1000000) sets 1500; "1.5" gives
// "--steps 1.5 is not a whole number", "0" gives "--steps 0 is out of range: 1 to 1000000".
std::optional<std::string> read_bounded_count(std::string_view option, std::string_view text,
                                              std::int64_t minimum, std::int64_t maximum,
                                              std::int64_t& count);

struct PictureSize {
    int width;
    int height;
};

// Reads `text` as "WxH" with each count within minimum .. maximum into `size`, or returns why
// not. Example: ("--size", "800x500", 16, 8000) sets 800 and 500; "800" gives
// "--size 800 is not WIDTHxHEIGHT in pixels", "8x500" gives
// "--size 8x500 is out of range: 16 to 8000 pixels each way".
std::optional<std::string> read_bounded_size(std::string_view option, std::string_view text,
                                             int minimum, int maximum, PictureSize& size);

}  // namespace cobweb
