#include "settings/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace cobweb {
namespace {

bool all_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool starts_with_sign(std::string_view text) {
    return !text.empty() && (text.front() == '-' || text.front() == '+');
}

// Positive magnitude order of two numbers given as digits without leading or trailing zeros.
int compare_magnitudes(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.whole.size() != b.whole.size()) {
        return a.whole.size() < b.whole.size() ? -1 : 1;
    }
    if (const int wholes = a.whole.compare(b.whole); wholes != 0) {
        return wholes < 0 ? -1 : 1;
    }
    // Fractions without trailing zeros: the lexicographic order is the numeric one, a prefix
    // being the smaller value.
    const int fractions = a.fraction.compare(b.fraction);
    return fractions < 0 ? -1 : (fractions > 0 ? 1 : 0);
}

// The exponent's digits with an optional sign, or nothing; beyond a million either way it is
// held at a million, far past any reach.
std::optional<std::int64_t> read_exponent(std::string_view text) {
    bool negative = false;
    if (starts_with_sign(text)) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !all_digits(text)) {
        return std::nullopt;
    }
    while (text.size() > 1 && text.front() == '0') {
        text.remove_prefix(1);
    }
    constexpr std::int64_t held = 1'000'000;
    std::int64_t digits = held;
    if (text.size() <= 7) {
        std::from_chars(text.data(), text.data() + text.size(), digits);
    }
    const std::int64_t magnitude = std::min(digits, held);
    return negative ? -magnitude : magnitude;
}

// `number` times 10^exponent, its significant digits placed around the new point.
DecimalNumber shifted(const DecimalNumber& number, std::int64_t exponent) {
    std::string digits = number.whole + number.fraction;
    const std::size_t leading_zeros = digits.find_first_not_of('0');
    digits.erase(0, leading_zeros);
    digits.erase(digits.find_last_not_of('0') + 1);
    // The value is 0.digits times 10^point.
    const std::int64_t point =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(number.whole.size()) -
                                     static_cast<std::int64_t>(leading_zeros) + exponent,
                                 -scientific_reach, scientific_reach);
    const auto count = static_cast<std::int64_t>(digits.size());
    DecimalNumber result;
    result.negative = number.negative;
    if (point <= 0) {
        result.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
        result.whole = digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        result.whole = digits.substr(0, static_cast<std::size_t>(point));
        result.fraction = digits.substr(static_cast<std::size_t>(point));
    }
    return result;
}

}  // namespace

std::optional<DecimalNumber> read_scientific_decimal(std::string_view text) {
    // The later of the first "e" and the first "E", so that a text holding both is refused.
    const std::size_t lower = text.find('e');
    const std::size_t upper = text.find('E');
    const std::size_t mark = lower == std::string_view::npos   ? upper
                             : upper == std::string_view::npos ? lower
                                                               : std::max(lower, upper);
    if (mark == std::string_view::npos) {
        return read_decimal(text);
    }
    const std::optional<DecimalNumber> number = read_decimal(text.substr(0, mark));
    const std::optional<std::int64_t> exponent = read_exponent(text.substr(mark + 1));
    if (!number || !exponent) {
        return std::nullopt;
    }
    return number->is_zero() ? number : shifted(*number, *exponent);
}

std::optional<DecimalNumber> read_decimal(std::string_view text) {
    DecimalNumber number;
    if (starts_with_sign(text)) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.size() + fraction.size() == 0 || !all_digits(whole) || !all_digits(fraction)) {
        return std::nullopt;
    }
    while (!whole.empty() && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    number.whole = whole;
    number.fraction = fraction;
    return number;
}

std::string decimal_point_hint(std::string_view text) {
    return text.find(',') != std::string_view::npos ? " (write the decimal point as \".\")" : "";
}

DecimalNumber whole_number(long long value) {
    DecimalNumber number;
    number.negative = value < 0;
    // Through unsigned, so that the most negative value has a magnitude too.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    if (magnitude != 0) {
        number.whole = std::to_string(magnitude);
    }
    return number;
}

int compare(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.is_zero() && b.is_zero()) {
        return 0;
    }
    const bool a_below_zero = a.negative && !a.is_zero();
    const bool b_below_zero = b.negative && !b.is_zero();
    if (a_below_zero != b_below_zero) {
        return a_below_zero ? -1 : 1;
    }
    const int magnitudes = compare_magnitudes(a, b);
    return a_below_zero ? -magnitudes : magnitudes;
}

double nearest_double(const DecimalNumber& number) {
    if (number.is_zero()) {
        return 0.0;  // "-0" means zero, not the double -0
    }
    // Written as an integer times a power of ten, the text has no decimal point for the locale
    // to change; strtod rounds correctly to nearest, halves to even, for any number of digits
    // (std::from_chars for double is missing from the WebAssembly build's library). Below half
    // the smallest subnormal it gives zero, the nearest double.
    const std::string text = (number.negative ? "-" : "") + number.whole + number.fraction + "e-" +
                             std::to_string(number.fraction.size());
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value)) {
        throw std::out_of_range("decimal number beyond the range of double: " + text);
    }
    return value;
}

}  // namespace cobweb
