#pragma once
// Unsigned 128-bit steps for the software arithmetic: a 64 x 64 -> 128 product and a
// 128 / 64 quotient with remainder, on a value kept as two 64-bit words.
//
// Where the compiler offers `unsigned __int128`, the product and the quotient use it; the
// plain two-word versions are for compilers without it. Both are compiled wherever they can
// be, so a test compares them, and COBWEB_PORTABLE_WIDE_INTEGER makes the whole program take
// the plain ones. Both give the same results.

#include <bit>
#include <cassert>
#include <cstdint>

#if defined(__SIZEOF_INT128__)
#define COBWEB_WIDE_INTEGER_HAS_NATIVE 1
#else
#define COBWEB_WIDE_INTEGER_HAS_NATIVE 0
#endif
#if COBWEB_WIDE_INTEGER_HAS_NATIVE && !defined(COBWEB_PORTABLE_WIDE_INTEGER)
#define COBWEB_WIDE_INTEGER_NATIVE 1
#else
#define COBWEB_WIDE_INTEGER_NATIVE 0
#endif

namespace cobweb::wide {

#if COBWEB_WIDE_INTEGER_HAS_NATIVE
// A compiler extension, so named once under __extension__ to keep -Wpedantic quiet.
__extension__ typedef unsigned __int128 NativeUint128;
#endif

struct Uint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(Uint128, Uint128) = default;
};

constexpr bool is_zero(Uint128 value) {
    return value.high == 0 && value.low == 0;
}

constexpr bool less(Uint128 a, Uint128 b) {
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

constexpr Uint128 add(Uint128 a, Uint128 b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1U : 0U), low};
}

// a + b modulo 2^64 and whether it carried. The compiler's builtin, where there is one, lets
// the carry flag feed the next instruction instead of a comparison after the sum.
struct WordSum {
    std::uint64_t sum = 0;
    std::uint64_t carry = 0;
};

constexpr WordSum add_words(std::uint64_t a, std::uint64_t b) {
#if defined(__GNUC__)
    std::uint64_t sum = 0;
    const bool carried = __builtin_add_overflow(a, b, &sum);
    return {sum, carried ? 1U : 0U};
#else
    const std::uint64_t sum = a + b;
    return {sum, sum < a ? 1U : 0U};
#endif
}

// a - b modulo 2^128: the difference itself for a >= b.
constexpr Uint128 subtract(Uint128 a, Uint128 b) {
    return {a.high - b.high - (a.low < b.low ? 1U : 0U), a.low - b.low};
}

constexpr int count_leading_zeros(Uint128 value) {
    return value.high != 0 ? std::countl_zero(value.high) : 64 + std::countl_zero(value.low);
}

// value * 2^shift, bits above 128 dropped; any shift from 0 up.
constexpr Uint128 shift_left(Uint128 value, int shift) {
    if (shift == 0) {
        return value;
    }
    if (shift >= 128) {
        return {};
    }
    if (shift >= 64) {
        return {value.low << (shift - 64), 0};
    }
    return {(value.high << shift) | (value.low >> (64 - shift)), value.low << shift};
}

// floor(value / 2^shift); any shift from 0 up.
constexpr Uint128 shift_right(Uint128 value, int shift) {
    if (shift == 0) {
        return value;
    }
    if (shift >= 128) {
        return {};
    }
    if (shift >= 64) {
        return {0, value.high >> (shift - 64)};
    }
    return {value.high >> shift, (value.low >> shift) | (value.high << (64 - shift))};
}

// Whether any of the lowest `count` bits is set; any count from 0 up.
constexpr bool has_bits_below(Uint128 value, int count) {
    return !(shift_left(shift_right(value, count), count) == value);
}

// The plain two-word versions, compiled everywhere so that they are tested everywhere; the
// public multiply and divide below pick the compiler's 128-bit type where there is one.

constexpr Uint128 multiply_portable(std::uint64_t a, std::uint64_t b) {
    // Schoolbook on 32-bit halves; no partial sum can overflow 64 bits.
    const std::uint64_t a_low = a & 0xFFFF'FFFFU;
    const std::uint64_t a_high = a >> 32;
    const std::uint64_t b_low = b & 0xFFFF'FFFFU;
    const std::uint64_t b_high = b >> 32;
    const std::uint64_t low_low = a_low * b_low;
    const std::uint64_t low_high = a_low * b_high;
    const std::uint64_t high_low = a_high * b_low;
    const std::uint64_t high_high = a_high * b_high;
    const std::uint64_t middle =
        (low_low >> 32) + (low_high & 0xFFFF'FFFFU) + (high_low & 0xFFFF'FFFFU);
    return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
            (middle << 32) | (low_low & 0xFFFF'FFFFU)};
}

struct Quotient {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

// What divide needs: a divisor with its top bit set (a mantissa) and numerator.high < divisor,
// so that the quotient fits 64 bits.
constexpr bool divisible(Uint128 numerator, std::uint64_t divisor) {
    return (divisor >> 63) != 0 && numerator.high < divisor;
}

inline Quotient divide_portable(Uint128 numerator, std::uint64_t divisor) {
    assert(divisible(numerator, divisor));
    // Long division in base 2^32. With the divisor's top bit set, each estimated digit is at
    // most two too large and is corrected while the partial remainder still fits one word.
    constexpr std::uint64_t base = 1ULL << 32;
    const std::uint64_t divisor_high = divisor >> 32;
    const std::uint64_t divisor_low = divisor & 0xFFFF'FFFFU;
    const std::uint64_t numerator_1 = numerator.low >> 32;
    const std::uint64_t numerator_0 = numerator.low & 0xFFFF'FFFFU;

    std::uint64_t digit_1 = numerator.high / divisor_high;
    std::uint64_t rest = numerator.high - digit_1 * divisor_high;
    while (digit_1 >= base || digit_1 * divisor_low > base * rest + numerator_1) {
        --digit_1;
        rest += divisor_high;
        if (rest >= base) {
            break;
        }
    }
    // Below the divisor, so one word, even though the products wrap on the way.
    const std::uint64_t partial = numerator.high * base + numerator_1 - digit_1 * divisor;
    std::uint64_t digit_0 = partial / divisor_high;
    rest = partial - digit_0 * divisor_high;
    while (digit_0 >= base || digit_0 * divisor_low > base * rest + numerator_0) {
        --digit_0;
        rest += divisor_high;
        if (rest >= base) {
            break;
        }
    }
    return {digit_1 * base + digit_0, partial * base + numerator_0 - digit_0 * divisor};
}

#if COBWEB_WIDE_INTEGER_HAS_NATIVE
inline Uint128 multiply_native(std::uint64_t a, std::uint64_t b) {
    const NativeUint128 product = static_cast<NativeUint128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

inline Quotient divide_native(Uint128 numerator, std::uint64_t divisor) {
    assert(divisible(numerator, divisor));
    const NativeUint128 wide = (static_cast<NativeUint128>(numerator.high) << 64) | numerator.low;
    return {static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
}
#endif

// a * b, exactly. Example: (2^64 - 1)^2 is {2^64 - 2, 1}.
inline Uint128 multiply(std::uint64_t a, std::uint64_t b) {
#if COBWEB_WIDE_INTEGER_NATIVE
    return multiply_native(a, b);
#else
    return multiply_portable(a, b);
#endif
}

// numerator / divisor with remainder, for divisible(numerator, divisor).
// Example: {1, 0} / 2^63 is 2 remainder 0.
inline Quotient divide(Uint128 numerator, std::uint64_t divisor) {
#if COBWEB_WIDE_INTEGER_NATIVE
    return divide_native(numerator, divisor);
#else
    return divide_portable(numerator, divisor);
#endif
}

struct WideQuotient {
    Uint128 quotient;
    Uint128 remainder;
};

// numerator / divisor with remainder for any divisor other than zero, by restoring binary long
// division over the bits the quotient can have: slow, for the few divisions per line the
// raster's clipping needs, and only where there is no 128-bit type.
constexpr WideQuotient divide_wide_portable(Uint128 numerator, Uint128 divisor) {
    assert(!is_zero(divisor));
    if (less(numerator, divisor)) {
        return {{}, numerator};
    }
    const int shift = count_leading_zeros(divisor) - count_leading_zeros(numerator);
    Uint128 shifted = shift_left(divisor, shift);
    Uint128 quotient;
    Uint128 rest = numerator;
    for (int bit = shift; bit >= 0; --bit) {
        quotient = shift_left(quotient, 1);
        if (!less(rest, shifted)) {
            rest = subtract(rest, shifted);
            quotient.low |= 1U;
        }
        shifted = shift_right(shifted, 1);
    }
    return {quotient, rest};
}

#if COBWEB_WIDE_INTEGER_HAS_NATIVE
inline WideQuotient divide_wide_native(Uint128 numerator, Uint128 divisor) {
    assert(!is_zero(divisor));
    const NativeUint128 wide_numerator =
        (static_cast<NativeUint128>(numerator.high) << 64) | numerator.low;
    const NativeUint128 wide_divisor =
        (static_cast<NativeUint128>(divisor.high) << 64) | divisor.low;
    const NativeUint128 quotient = wide_numerator / wide_divisor;
    const NativeUint128 remainder = wide_numerator % wide_divisor;
    return {{static_cast<std::uint64_t>(quotient >> 64), static_cast<std::uint64_t>(quotient)},
            {static_cast<std::uint64_t>(remainder >> 64), static_cast<std::uint64_t>(remainder)}};
}
#endif

// Example: {1, 0} / {0, 3} is {0, 0x5555555555555555} remainder {0, 1}.
inline WideQuotient divide_wide(Uint128 numerator, Uint128 divisor) {
#if COBWEB_WIDE_INTEGER_NATIVE
    return divide_wide_native(numerator, divisor);
#else
    return divide_wide_portable(numerator, divisor);
#endif
}

}  // namespace cobweb::wide
