#include "text/decimal_digits.h"

#include <cstdint>

namespace cobweb {
namespace {

constexpr std::uint64_t ten_to_17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t ten_to_18 = 1'000'000'000'000'000'000ULL;

// floor(e2 * log10(2)) + 1 by the fixed-point factor 19728 / 65536, which may be one too
// small (fixed afterwards) and, for a few very small values, one too large.
int estimate_decimal_exponent(int binary_exponent) {
    const std::int64_t scaled = static_cast<std::int64_t>(binary_exponent) * 19728;
    const std::int64_t floored = scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536);
    return static_cast<int>(floored) + 1;
}

// |value| * 10^(18 - exponent) in one extended rounding, then rounded to an integer.
std::uint64_t scale_to_integer(Extended magnitude, int exponent) {
    const int shift = 18 - exponent;
    Extended scaled;
    if (shift >= 0) {
        Extended factor = Extended::power_of_ten(std::min(shift, Extended::max_power_of_ten));
        scaled = magnitude * factor;
        if (shift > Extended::max_power_of_ten) {
            // Only below the double range: the power itself would overflow.
            scaled = scaled * Extended::power_of_ten(shift - Extended::max_power_of_ten);
        }
    } else {
        // Dividing by an exact power keeps large values exact where a multiplication by an
        // inexact 10^-n would not.
        scaled = magnitude / Extended::power_of_ten(std::min(-shift, Extended::max_power_of_ten));
        if (-shift > Extended::max_power_of_ten) {
            scaled = scaled / Extended::power_of_ten(-shift - Extended::max_power_of_ten);
        }
    }
    return scaled.round_to_uint64().value_or(0);
}

std::uint64_t divide_by_ten_half_even(std::uint64_t value) {
    std::uint64_t quotient = value / 10;
    const std::uint64_t remainder = value % 10;
    if (remainder > 5 || (remainder == 5 && quotient % 2 == 1)) {
        ++quotient;
    }
    return quotient;
}

std::string trimmed_digits(std::uint64_t eighteen_digits) {
    std::string digits = std::to_string(eighteen_digits);
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

}  // namespace

DecimalDigits expand_to_18_digits(Extended value) {
    DecimalDigits result;
    if (value == Extended(0)) {
        return result;
    }
    const Extended magnitude = value.abs();
    int exponent = estimate_decimal_exponent(magnitude.binary_exponent());
    std::uint64_t integer = scale_to_integer(magnitude, exponent);
    if (integer < ten_to_17) {
        // The estimate was one too large: scale again instead of printing 17 digits.
        --exponent;
        integer = scale_to_integer(magnitude, exponent);
    }
    // A value just below a power of ten can round up to 10^18 more than once.
    while (integer >= ten_to_18) {
        integer = divide_by_ten_half_even(integer);
        ++exponent;
    }
    result.negative = value.sign_bit();
    result.digits = trimmed_digits(integer);
    result.exponent = exponent;
    return result;
}

void round_at_position(DecimalDigits& number, int k) {
    if (k < 0) {
        number = DecimalDigits{};
        return;
    }
    if (static_cast<std::size_t>(k) >= number.digits.size()) {
        return;
    }
    const bool round_up = number.digits[static_cast<std::size_t>(k)] >= '5';
    number.digits.resize(static_cast<std::size_t>(k));
    if (round_up) {
        int position = k - 1;
        while (position >= 0 && number.digits[static_cast<std::size_t>(position)] == '9') {
            number.digits[static_cast<std::size_t>(position)] = '0';
            --position;
        }
        if (position < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        } else {
            ++number.digits[static_cast<std::size_t>(position)];
        }
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) {
        number = DecimalDigits{};
    }
}

}  // namespace cobweb
