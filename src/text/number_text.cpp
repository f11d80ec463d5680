/*
 * Writes numbers as text along one path: the value is expanded to 18 decimal digits, rounded once
 * at a digit position, then laid out in fixed or scientific form. The layouts only place digits,
 * so they depend on the rounding done before them. The other fixed_text overloads end in the one
 * taking an Extended and a format, with a default NumberFormat where the caller gives none.
 */
#include "text/number_text.h"

#include <algorithm>

#include "text/decimal_digits.h"

namespace cobweb {
namespace {

char digit_or_zero(const std::string& digits, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < digits.size()
               ? digits[static_cast<std::size_t>(index)]
               : '0';
}

// Needs at least one digit. Zero never gets here, since its exponent 0 cannot exceed a precision
// of at least 2. The stored form is 0.d1d2..., so moving the point behind d1 lowers the exponent
// by one.
std::string scientific_text(const DecimalDigits& number, const std::string& separator) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += separator;
        text.append(number.digits, 1);
    }
    text += 'E';
    text += std::to_string(number.exponent - 1);
    return text;
}

// Digits "5" with exponent -1 and 3 decimals read indices -1, 0 and 1, giving "0.050".
std::string fixed_layout(const DecimalDigits& number, int decimals, const std::string& separator) {
    std::string text = number.negative ? "-" : "";
    if (number.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < number.exponent; ++i) {
            text += digit_or_zero(number.digits, i);
        }
    }
    if (decimals > 0) {
        text += separator;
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

std::string fixed_text(const Extended& extended, int precision, int decimals,
                       const NumberFormat& format) {
    if (!extended.is_finite()) {
        return non_finite_text(extended);
    }
    precision = std::clamp(precision, 2, 18);
    decimals = std::clamp(decimals, 0, 18);
    DecimalDigits number = expand_to_18_digits(extended);
    if (!number.is_zero()) {
        // Both limits count digits from d1. For 0.006 with 2 decimals the exponent is -2, so k is
        // 0 and the carry leaves 0.01.
        round_at_position(number, std::min(precision, number.exponent + decimals));
    }
    // Tested after rounding because a carry can add an integer digit: 999999.5 at precision 6 and
    // 0 decimals becomes "1" with exponent 7, written "1E6".
    if (number.exponent > precision) {
        return scientific_text(number, format.decimal_separator);
    }
    return fixed_layout(number, decimals, format.decimal_separator);
}

std::string fixed_text(double value, int precision, int decimals, const NumberFormat& format) {
    return fixed_text(Extended(value), precision, decimals, format);
}

std::string fixed_text(const Extended& value, int precision, int decimals) {
    return fixed_text(value, precision, decimals, NumberFormat{});
}

std::string fixed_text(double value, int precision, int decimals) {
    return fixed_text(Extended(value), precision, decimals, NumberFormat{});
}

std::string int_text(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace cobweb
