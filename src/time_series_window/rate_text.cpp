#include "time_series_window/rate_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "time_series_window/step_text.h"

namespace cobweb {
namespace {

constexpr int most_digits = 17;  // they name every double

// A non-negative decimal as its significant digits d1 d2 … and the exponent of d1.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// `text` of the form "d", "d.ddd", "d.ddde±x" or "0.000ddd" (as to_chars writes one).
DecimalDigits digits_of(const std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    DecimalDigits result;
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    result.digits = whole + fraction;
    result.exponent = static_cast<int>(whole.size()) - 1;
    if (e != std::string::npos) {
        result.exponent += std::atoi(text.c_str() + e + 1);
    }
    // Leading zeros are no significant digits: "0.0012" is 1.2e-3.
    while (result.digits.size() > 1 && result.digits[0] == '0') {
        result.digits.erase(0, 1);
        --result.exponent;
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

// The fixed form with "." and no trailing zeros. Example: 125, exponent -3 gives "0.00125".
std::string fixed_form(const DecimalDigits& number) {
    const std::string& digits = number.digits;
    if (number.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(number.exponent) + 1;
    if (whole >= digits.size()) {
        return digits + std::string(whole - digits.size(), '0');
    }
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string rounded(double value, int significant) {
    char buffer[64];
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    return std::string(buffer, written.ptr);
}

// The fewest significant digits at which w and its neighbour read differently.
int digits_apart(double w, double neighbour) {
    for (int significant = 1; significant < most_digits; ++significant) {
        if (rounded(w, significant) != rounded(neighbour, significant)) {
            return significant;
        }
    }
    return most_digits;
}

// "1" added to a whole part of decimal digits. Example: "99" gives "100".
std::string one_more(std::string whole) {
    for (auto digit = whole.rbegin(); digit != whole.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return whole;
        }
        *digit = '0';
    }
    return "1" + whole;
}

std::string with_separator(std::string text, const NumberFormat& format) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimal_separator);
    }
    return text;
}

}  // namespace

std::string rate_text(double w, std::optional<double> neighbour, const NumberFormat& format) {
    const std::string shortest = shortest_text(w, format);
    if (!neighbour || !std::isfinite(w) || !std::isfinite(*neighbour) || w < 0 || *neighbour == w) {
        return shortest;
    }
    // One digit beyond the first that differs: the rate then stands within a tenth of a
    // column's width of its column's centre.
    const int significant = std::min(most_digits, digits_apart(w, *neighbour) + 1);
    std::string text = with_separator(fixed_form(digits_of(rounded(w, significant))), format);
    return text.size() < shortest.size() ? text : shortest;
}

std::string textbook_rate_text(const std::string& w_text, const NumberFormat& format) {
    std::string text = w_text;
    if (const std::size_t separator = text.find(format.decimal_separator);
        separator != std::string::npos) {
        text.replace(separator, format.decimal_separator.size(), ".");
    }
    if (text.empty() || text[0] == '-') {
        return "";  // rates are never negative
    }
    if (text.find_first_of("eE") != std::string::npos) {
        text = fixed_form(digits_of(text));
    }
    const std::size_t point = text.find('.');
    const std::string whole = one_more(text.substr(0, point));
    return with_separator(point == std::string::npos ? whole : whole + text.substr(point), format);
}

}  // namespace cobweb
