#include "orbit/range_point.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace cobweb {
namespace {

// A non-negative integer in 32-bit words, least significant first. 68 words hold any finite
// double counted in units of 2^-1074 (below 2^2098) times a 32-bit factor, and the sum of two
// such products.
class UnitCount {
public:
    static constexpr int word_count = 68;
    static constexpr int bit_count = 32 * word_count;

    // value / 2^-1074 for a finite value >= 0: exact, every finite double is such a multiple.
    explicit UnitCount(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
        int shift = 0;
        if (biased_exponent != 0) {
            significand |= std::uint64_t{1} << 52;
            shift = biased_exponent - 1;
        }
        for (int bit = 0; bit < 53; ++bit) {
            if ((significand >> bit) & 1U) {
                set_bit(shift + bit);
            }
        }
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& word : words_) {
            const std::uint64_t product = std::uint64_t{word} * factor + carry;
            word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }

    void add(const UnitCount& other) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const std::uint64_t sum = std::uint64_t{words_[i]} + other.words_[i] + carry;
            words_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }

    // Divides by `divisor` (>= 1) and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = words_.size(); i-- > 0;) {
            const std::uint64_t part = (remainder << 32) | words_[i];
            words_[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        return static_cast<std::uint32_t>(remainder);
    }

    bool bit(int index) const {
        return (words_[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1U;
    }

    bool any_bit_below(int index) const {
        const int whole_words = index / 32;
        for (int i = 0; i < whole_words; ++i) {
            if (words_[static_cast<std::size_t>(i)] != 0) {
                return true;
            }
        }
        const int rest = index % 32;
        const std::uint32_t mask = (std::uint32_t{1} << rest) - 1;
        return rest != 0 && (words_[static_cast<std::size_t>(whole_words)] & mask) != 0;
    }

    // The number of bits up to the highest set one; 0 for zero.
    int bit_length() const {
        for (int i = word_count; i-- > 0;) {
            const std::uint32_t word = words_[static_cast<std::size_t>(i)];
            if (word != 0) {
                return 32 * i + std::bit_width(word);
            }
        }
        return 0;
    }

    // Bits from..from+count-1 as an integer, count <= 63.
    std::uint64_t bits_from(int from, int count) const {
        std::uint64_t result = 0;
        for (int i = count; i-- > 0;) {
            result = (result << 1) | (bit(from + i) ? 1U : 0U);
        }
        return result;
    }

private:
    void set_bit(int index) {
        words_[static_cast<std::size_t>(index / 32)] |= std::uint32_t{1} << (index % 32);
    }

    std::array<std::uint32_t, word_count> words_{};
};

// Whether the exact value quotient + remainder / divisor, cut to a multiple of 2^shift,
// must go one unit up to be rounded as asked.
bool rounds_up(const UnitCount& quotient, int shift, std::uint64_t kept, std::uint32_t remainder,
               std::uint32_t divisor, RangeRounding rounding) {
    const bool inexact = remainder != 0 || quotient.any_bit_below(shift);
    if (rounding == RangeRounding::up) {
        return inexact;
    }
    if (shift == 0) {
        // The fraction is remainder / divisor alone.
        const std::uint64_t twice = std::uint64_t{remainder} * 2;
        return twice > divisor || (twice == divisor && (kept & 1U) != 0);
    }
    if (!quotient.bit(shift - 1)) {
        return false;  // below half a unit
    }
    const bool above_half = remainder != 0 || quotient.any_bit_below(shift - 1);
    return above_half || (kept & 1U) != 0;
}

}  // namespace

double range_point(double low, double high, std::uint32_t numerator, std::uint32_t denominator,
                   RangeRounding rounding) {
    if (!(std::isfinite(low) && std::isfinite(high) && 0 <= low && low <= high)) {
        throw std::invalid_argument("the range must be finite with 0 <= low <= high");
    }
    if (denominator == 0 || numerator > denominator) {
        throw std::invalid_argument("the fraction of the range must lie in 0 .. 1");
    }
    // low * (d - n) + high * n, all over d: no subtraction, so no sign to carry.
    UnitCount total(low);
    total.multiply(denominator - numerator);
    UnitCount upper(high);
    upper.multiply(numerator);
    total.add(upper);
    const std::uint32_t remainder = total.divide(denominator);

    // Keep 53 significant bits, or all bits down to 2^-1074 where the value is subnormal.
    const int shift = std::max(0, total.bit_length() - 53);
    std::uint64_t kept = total.bits_from(shift, 53);
    if (rounds_up(total, shift, kept, remainder, denominator, rounding)) {
        ++kept;  // 2^53 at most, still exact as a double
    }
    return std::ldexp(static_cast<double>(kept), shift - 1074);
}

}  // namespace cobweb
