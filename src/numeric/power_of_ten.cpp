// Powers of ten from exact big integers: 10^n = 5^n * 2^n, and 10^-n = 2^-n / 5^n, each
// rounded once to the nearest extended value.

#include <array>
#include <cstdint>
#include <vector>

#include "numeric/extended_parts.h"
#include "numeric/rounding.h"

namespace cobweb {
namespace {

constexpr int table_size = Extended::max_power_of_ten + 1;

// An unsigned big integer, least significant 32-bit word first.
using BigInteger = std::vector<std::uint32_t>;

void multiply_by_five(BigInteger& number) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : number) {
        const std::uint64_t product = std::uint64_t{word} * 5 + carry;
        word = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        number.push_back(static_cast<std::uint32_t>(carry));
    }
}

// floor(number / 5). Repeating it k times gives floor(number / 5^k): the floor of a floor
// quotient is the floor of the whole quotient.
void divide_by_five(BigInteger& number) {
    std::uint64_t remainder = 0;
    for (auto word = number.rbegin(); word != number.rend(); ++word) {
        const std::uint64_t part = (remainder << 32) | *word;
        *word = static_cast<std::uint32_t>(part / 5);
        remainder = part % 5;
    }
    while (!number.empty() && number.back() == 0) {
        number.pop_back();
    }
}

int bit_length(const BigInteger& number) {
    return static_cast<int>(number.size()) * 32 - std::countl_zero(number.back());
}

// The big integer times 2^scale, as a wide value: its top 128 bits and a sticky bit for any
// bit set below them, or for a fraction the integer has already dropped.
WideValue as_wide_value(const BigInteger& number, int scale, bool fraction_dropped) {
    const int bits = bit_length(number);
    WideValue value;
    value.exponent = bits - 1 + scale;
    value.sticky = fraction_dropped;
    // Bit i of the number goes to bit i + 128 - bits of the significand.
    for (std::size_t index = 0; index < number.size(); ++index) {
        const int position = static_cast<int>(index) * 32 + 128 - bits;
        const wide::Uint128 word{0, number[index]};
        if (position >= 0) {
            value.significand = wide::add(value.significand, wide::shift_left(word, position));
        } else {
            value.sticky = value.sticky || wide::has_bits_below(word, -position);
            value.significand = wide::add(value.significand, wide::shift_right(word, -position));
        }
    }
    return value;
}

std::array<Extended, table_size> positive_powers() {
    std::array<Extended, table_size> powers;
    BigInteger five_to_n{1};
    for (int n = 0; n < table_size; ++n) {
        powers[static_cast<std::size_t>(n)] =
            round_to_format(as_wide_value(five_to_n, n, false), extended_format);
        multiply_by_five(five_to_n);
    }
    return powers;
}

std::array<Extended, table_size> negative_powers() {
    // floor(2^k / 5^n) keeps at least 130 bits up to the last n, since log2(5) < 7/3.
    constexpr int k = table_size * 7 / 3 + 130;
    std::array<Extended, table_size> powers;
    BigInteger quotient(k / 32 + 1, 0);
    quotient.back() = std::uint32_t{1} << (k % 32);
    for (int n = 0; n < table_size; ++n) {
        // 5^n never divides 2^k for n > 0, so a fraction has always been dropped.
        powers[static_cast<std::size_t>(n)] =
            round_to_format(as_wide_value(quotient, -k - n, n > 0), extended_format);
        divide_by_five(quotient);
    }
    return powers;
}

}  // namespace

Extended Extended::power_of_ten(int n) {
    // Built once, on first use, in a few milliseconds.
    static const std::array<Extended, table_size> positive = positive_powers();
    static const std::array<Extended, table_size> negative = negative_powers();
    // A power beyond the table is the caller's fault: reported by at(), never read past.
    if (n >= 0) {
        return positive.at(static_cast<std::size_t>(n));
    }
    return negative.at(static_cast<std::size_t>(-static_cast<std::int64_t>(n)));
}

}  // namespace cobweb
