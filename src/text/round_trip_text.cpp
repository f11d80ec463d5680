#include "text/round_trip_text.h"

#include <charconv>
#include <system_error>

namespace cobweb {

std::string round_trip_text(double value) {
    // The longest shortest form, "-2.2250738585072014e-308", has 24 characters.
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ec == std::errc() ? result.ptr : text);
}

}  // namespace cobweb
