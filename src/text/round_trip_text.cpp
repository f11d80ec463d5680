/*
 * Turns the digits from shortest_digits into text, choosing between a plain decimal and an
 * exponent form by comparing their lengths before either is built. NaN, infinities and zero are
 * answered first, so the layout helpers always get a finite, nonzero magnitude with at least one
 * digit. The text is built with "."; the overload taking a format swaps that character afterwards.
 */
#include "text/round_trip_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/shortest_digits.h"

namespace cobweb {
namespace {

// "d.ddde+XX": the exponent with its sign and at least two digits.
std::string exponent_form(const DecimalDigits& number) {
    std::string text(1, number.digits[0]);
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    // The digits stand for 0.d1d2..., so the written exponent is one less: 1e-7 is held as "1"
    // with exponent -6.
    const int exponent = number.exponent - 1;
    text += exponent < 0 ? "e-" : "e+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) {
        text += '0';
    }
    return text + magnitude;
}

// The whole number `magnitude` exactly: the C library writes every digit of an integral double
// exactly, and an integer has no decimal point for the locale to change.
std::string exact_integer(double magnitude) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", magnitude);
    return text;
}

std::string fixed_form(const DecimalDigits& number, double magnitude) {
    const int count = static_cast<int>(number.digits.size());
    if (number.exponent >= count) {
        return exact_integer(magnitude);
    }
    if (number.exponent > 0) {
        std::string text = number.digits;
        text.insert(static_cast<std::size_t>(number.exponent), 1, '.');
        return text;
    }
    // Zeros fill the gap after the point: 0.05 is "5" with exponent -1, so one zero is put in.
    return "0." + std::string(static_cast<std::size_t>(-number.exponent), '0') + number.digits;
}

std::string fixed_length_or_exponent(const DecimalDigits& number, double magnitude) {
    const int count = static_cast<int>(number.digits.size());
    const int exponent = number.exponent - 1;
    // The digits, a point if there are several, "e" with its sign, then two or three exponent
    // digits.
    const int exponent_length =
        count + (count > 1 ? 1 : 0) + 2 + (std::abs(exponent) >= 100 ? 3 : 2);
    int fixed_length = 0;
    if (number.exponent >= count) {
        fixed_length = number.exponent;
    } else if (number.exponent > 0) {
        fixed_length = count + 1;
    } else {
        fixed_length = 2 - number.exponent + count;
    }
    // 0.001 takes five characters either way and stays fixed; 0.0001 would take six against five
    // and becomes "1e-04".
    return fixed_length <= exponent_length ? fixed_form(number, magnitude) : exponent_form(number);
}

}  // namespace

std::string round_trip_text(double value) {
    // signbit also sees the sign of -0.0 and of a NaN, which a comparison with zero would miss.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        return sign + "nan";
    }
    if (std::isinf(value)) {
        return sign + "inf";
    }
    if (value == 0.0) {
        return sign + "0";
    }
    return sign + fixed_length_or_exponent(shortest_digits(value), std::fabs(value));
}

std::string round_trip_text(double value, const NumberFormat& format) {
    std::string text = round_trip_text(value);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimal_separator);
    }
    return text;
}

}  // namespace cobweb
