// Powers of ten from exact big integers: 10^n = 5^n * 2^n, and 10^-n = 2^-n / 5^n, each
// rounded once to the nearest extended value.

#include <array>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "numeric/big_integer.h"
#include "numeric/extended_parts.h"
#include "numeric/rounding.h"

namespace cobweb {
namespace {

constexpr int table_size = Extended::max_power_of_ten + 1;

// The big integer times 2^scale, as a wide value: its top 128 bits and a sticky bit for any
// bit set below them, or for a fraction the integer has already dropped.
WideValue as_wide_value(const BigInteger& number, int scale, bool fraction_dropped) {
    const int bits = number.bit_length();
    const std::vector<std::uint32_t>& words = number.words();
    WideValue value;
    value.exponent = bits - 1 + scale;
    value.sticky = fraction_dropped;
    // Bit i of the number goes to bit i + 128 - bits of the significand.
    for (std::size_t index = 0; index < words.size(); ++index) {
        const int position = static_cast<int>(index) * 32 + 128 - bits;
        const wide::Uint128 word{0, words[index]};
        if (position >= 0) {
            value.significand = wide::add(value.significand, wide::shift_left(word, position));
        } else {
            value.sticky = value.sticky || wide::has_bits_below(word, -position);
            value.significand = wide::add(value.significand, wide::shift_right(word, -position));
        }
    }
    return value;
}

// 5^n * 2^n, rounded once.
Extended positive_power(int n) {
    BigInteger five_to_n(1);
    for (int i = 0; i < n; ++i) {
        five_to_n.multiply(5);
    }
    return round_to_format(as_wide_value(five_to_n, n, false), extended_format);
}

// floor(2^k / 5^n) * 2^(-k - n), rounded once, with the sticky bit for the dropped fraction.
Extended negative_power(int n) {
    // The quotient keeps at least 130 bits, since log2(5) < 7/3: enough for the 64-bit
    // significand, its round bit and an honest sticky bit.
    const int k = n * 7 / 3 + 130;
    BigInteger quotient(1);
    quotient.shift_left(k);
    for (int i = 0; i < n; ++i) {
        quotient.divide(5);
    }
    // 5^n never divides 2^k for n > 0, so a fraction has always been dropped.
    return round_to_format(as_wide_value(quotient, -k - n, n > 0), extended_format);
}

// Each power is worked out the first time it is asked for and kept: a number's text needs only
// a few of them, and working out all of them would cost a short-lived process more than all
// of its other arithmetic.
class PowerCache {
public:
    explicit PowerCache(Extended (*compute)(int)) : compute_(compute) {}

    Extended at(int n) {
        const auto index = static_cast<std::size_t>(n);
        std::call_once(computed_.at(index), [&] { powers_[index] = compute_(n); });
        return powers_[index];
    }

private:
    Extended (*compute_)(int);
    std::array<std::once_flag, table_size> computed_;
    std::array<Extended, table_size> powers_;
};

}  // namespace

Extended Extended::power_of_ten(int n) {
    static PowerCache positive(positive_power);
    static PowerCache negative(negative_power);
    // A power beyond the table is the caller's fault: reported by at(), never read past.
    if (n >= 0) {
        return positive.at(n);
    }
    if (n < -Extended::max_power_of_ten) {
        throw std::out_of_range("power of ten beyond the extended range");
    }
    return negative.at(-n);
}

}  // namespace cobweb
