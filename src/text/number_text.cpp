#include "text/number_text.h"

#include <algorithm>

#include "text/decimal_digits.h"

namespace cobweb {
namespace {

std::string& separator_storage() {
    static std::string separator = ".";
    return separator;
}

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
        return false;
    }
    if (text.size() != length) {
        return false;
    }
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

char digit_or_zero(const std::string& digits, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < digits.size()
               ? digits[static_cast<std::size_t>(index)]
               : '0';
}

std::string scientific_text(const DecimalDigits& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += decimal_separator();
        text.append(number.digits, 1);
    }
    text += 'E';
    text += std::to_string(number.exponent - 1);
    return text;
}

std::string fixed_layout(const DecimalDigits& number, int decimals) {
    std::string text = number.negative ? "-" : "";
    if (number.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < number.exponent; ++i) {
            text += digit_or_zero(number.digits, i);
        }
    }
    if (decimals > 0) {
        text += decimal_separator();
        // Position i after the point holds digit d(E + i + 1), or a leading zero while
        // E + i is negative.
        for (int i = 0; i < decimals; ++i) {
            text += digit_or_zero(number.digits, number.exponent + i);
        }
    }
    return text;
}

std::string non_finite_text(Extended value) {
    if (value != value) {
        return "NAN";
    }
    return value.sign_bit() ? "-INF" : "INF";
}

}  // namespace

std::string fixed_text(const Extended& extended, int precision, int decimals) {
    if (!extended.is_finite()) {
        return non_finite_text(extended);
    }
    precision = std::clamp(precision, 2, 18);
    decimals = std::clamp(decimals, 0, 18);
    DecimalDigits number = expand_to_18_digits(extended);
    if (!number.is_zero()) {
        round_at_position(number, std::min(precision, number.exponent + decimals));
    }
    if (number.exponent > precision) {
        return scientific_text(number);
    }
    return fixed_layout(number, decimals);
}

std::string fixed_text(double value, int precision, int decimals) {
    return fixed_text(Extended(value), precision, decimals);
}

std::string int_text(std::int32_t value) {
    return std::to_string(value);
}

void set_decimal_separator(std::string_view locale_setting) {
    separator_storage() = is_single_character(locale_setting) ? std::string(locale_setting) : ".";
}

const std::string& decimal_separator() {
    return separator_storage();
}

}  // namespace cobweb
