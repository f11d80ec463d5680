#pragma once
// A non-negative integer of any size, for the few exact steps that outgrow 128 bits: a power
// of ten before it is rounded to extended, and a fraction of a range of doubles counted in
// units of 2^-1074 before it is rounded to double. Both need only small factors and divisors,
// so one 32-bit word multiplies or divides it, with the carry or remainder in 64 bits.
//
// The words are kept least significant first, without zero words on top, so zero has none.
// Example: BigInteger(5) shifted left by 40 is 5 * 2^40 = 0x50000000000; its bit_length() is
// 43, and divide(3) leaves 1832519379626 and returns 2.

#include <cstdint>
#include <vector>

namespace cobweb {

class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(std::uint64_t value);

    // Times 2^count, count >= 0.
    void shift_left(int count);
    void multiply(std::uint32_t factor);
    void add(const BigInteger& other);
    // Becomes floor(this / divisor) and returns the remainder; divisor >= 1. Repeated k times
    // with d it gives floor(this / d^k): the floor of a floor quotient is the whole quotient's.
    std::uint32_t divide(std::uint32_t divisor);

    // The number of bits up to the highest set one; 0 for zero.
    int bit_length() const;
    // Bit `index` (>= 0); false above the highest word.
    bool bit(int index) const;
    // Whether any of the bits 0 .. index - 1 is set (index >= 0).
    bool any_bit_below(int index) const;
    // Bits from .. from + count - 1 as an integer (from >= 0, count <= 64).
    std::uint64_t bits_from(int from, int count) const;

    const std::vector<std::uint32_t>& words() const { return words_; }

private:
    void drop_zero_words();

    std::vector<std::uint32_t> words_;
};

}  // namespace cobweb
