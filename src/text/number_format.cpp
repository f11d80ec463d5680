/*
 * Builds a NumberFormat from a locale's setting by looking at its bytes: the lead byte gives the
 * expected UTF-8 length, and the setting replaces "." only if its size and continuation bytes
 * agree with that.
 */
#include "text/number_format.h"

#include <algorithm>

namespace cobweb {
namespace {

// True when `text` is exactly one UTF-8 encoded code point.
bool is_single_character(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    } else if (lead >= 0x80) {
        // 0x80..0xBF can only continue a character, not start one.
        return false;
    }
    if (text.size() != length) {
        return false;
    }
    // For a one-byte setting such as "," the range is empty and all_of returns true.
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

}  // namespace

NumberFormat NumberFormat::with_separator(std::string_view locale_setting) {
    NumberFormat format;
    if (is_single_character(locale_setting)) {
        format.decimal_separator = std::string(locale_setting);
    }
    return format;
}

}  // namespace cobweb
