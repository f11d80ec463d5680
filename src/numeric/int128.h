#pragma once
// A signed 128-bit integer in two's complement on two 64-bit words, with the arithmetic of
// ordinary integers: for computations whose intermediates outgrow 64 bits, such as products of
// differences of 64-bit coordinates, on any C++20 compiler.
//
// Sums, differences and products wrap modulo 2^128 like unsigned arithmetic; the callers keep
// their values far inside the range. Division truncates toward zero, as for built-in integers.
// Example: Int128(-7) / 2 is -3 and Int128(-7) % 2 is -1; Int128(1LL << 62) * 8 is 2^65.

#include <compare>
#include <cstdint>

#include "numeric/wide_integer.h"

namespace cobweb::wide {

class Int128 {
public:
    constexpr Int128() = default;
    // Implicit, so that mixed expressions such as 2 * value read as with built-in integers.
    constexpr Int128(std::int64_t value)  // NOLINT(google-explicit-constructor)
        : bits_{value < 0 ? ~std::uint64_t{0} : 0, static_cast<std::uint64_t>(value)} {}

    static constexpr Int128 from_bits(Uint128 bits) {
        Int128 value;
        value.bits_ = bits;
        return value;
    }

    constexpr bool negative() const { return (bits_.high >> 63) != 0; }
    // The value itself for one that fits 64 bits.
    constexpr std::int64_t to_int64() const { return static_cast<std::int64_t>(bits_.low); }

    friend constexpr Int128 operator+(Int128 a, Int128 b) {
        return from_bits(add(a.bits_, b.bits_));
    }
    // Modular, like the sum: the borrow runs through both words.
    friend constexpr Int128 operator-(Int128 a, Int128 b) {
        return from_bits(subtract(a.bits_, b.bits_));
    }
    friend constexpr Int128 operator-(Int128 a) { return Int128() - a; }
    // The low 128 bits of the product, which for two's complement is the signed product.
    friend Int128 operator*(Int128 a, Int128 b) {
        const Uint128 low = multiply(a.bits_.low, b.bits_.low);
        return from_bits(
            {low.high + a.bits_.high * b.bits_.low + a.bits_.low * b.bits_.high, low.low});
    }
    friend Int128 operator/(Int128 a, Int128 b) {
        const Int128 quotient =
            Int128::from_bits(divide_wide(a.magnitude(), b.magnitude()).quotient);
        return a.negative() != b.negative() ? -quotient : quotient;
    }
    // The remainder takes the dividend's sign, so that (a / b) * b + a % b == a.
    friend Int128 operator%(Int128 a, Int128 b) {
        const Int128 remainder =
            Int128::from_bits(divide_wide(a.magnitude(), b.magnitude()).remainder);
        return a.negative() ? -remainder : remainder;
    }

    Int128& operator+=(Int128 other) { return *this = *this + other; }
    Int128& operator-=(Int128 other) { return *this = *this - other; }
    Int128& operator++() { return *this += 1; }

    friend constexpr bool operator==(Int128 a, Int128 b) = default;
    friend constexpr std::strong_ordering operator<=>(Int128 a, Int128 b) {
        if (a.bits_.high != b.bits_.high) {
            return static_cast<std::int64_t>(a.bits_.high) <=>
                   static_cast<std::int64_t>(b.bits_.high);
        }
        return a.bits_.low <=> b.bits_.low;
    }

private:
    constexpr Uint128 magnitude() const { return negative() ? (-*this).bits_ : bits_; }

    Uint128 bits_;
};

}  // namespace cobweb::wide
