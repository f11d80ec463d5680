// The plain two-word 128-bit steps against the compiler's own 128-bit integers, on the operands
// where a two-word algorithm goes wrong if it does: carries between the halves, the divisor
// 2^63, numerators just below the divisor, and every way the long division's digit estimate
// needs correcting. Only where the compiler has a 128-bit type to compare with.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "numeric/int128.h"
#include "numeric/wide_integer.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

#if defined(__SIZEOF_INT128__)

// Checks the portable multiplication and divisions, and the signed wide::Int128, against the
// compiler's built-in 128-bit arithmetic. Operands from tables or a random generator are given to
// both sides as the same 64-bit words, and the results are compared as whole 128-bit values or
// word by word. The tests share constants and conversions but no changing state, so they can run
// in either order. Without the built-in type a skipped test takes the place of the comparison.
__extension__ typedef unsigned __int128 Reference;
// __extension__ keeps GCC and Clang from warning about the non-standard type in pedantic builds.
__extension__ typedef __int128 SignedReference;

constexpr std::uint64_t all_ones = ~std::uint64_t{0};
// Also the smallest divisor divide_portable is given here: every divisor for it has its top bit
// set.
constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

// The high word is widened before the shift, since shifting a 64-bit value by 64 is undefined.
Reference reference_of(wide::Uint128 value) {
    return (static_cast<Reference>(value.high) << 64) | value.low;
}

// Streams and printf have no standard form for the built-in type, so the value is printed as two
// words of 16 digits: 2^64 gives 0x0000000000000001'0000000000000000.
std::string hex(Reference value) {
    // The text takes 35 characters and a terminating NUL.
    char text[48];
    std::snprintf(text, sizeof text, "0x%016" PRIx64 "'%016" PRIx64,
                  static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value));
    return text;
}

TEST(WideInteger, PlainStepsMatchTheCompilersOnEdgeOperands) {
    struct ProductCase {
        const char* why;
        std::uint64_t a;
        std::uint64_t b;
    } const products[] = {
        {"header example: the largest product", all_ones, all_ones},
        {"zero", 0, all_ones},
        {"the middle sums carry into the high word", 0xFFFF'FFFF'0000'0001U,
         0xFFFF'FFFF'FFFF'FFFFU},
        {"two mantissas of one", top_bit, top_bit},
        {"halves that only meet across words", 0x0000'0000'FFFF'FFFFU, 0xFFFF'FFFF'0000'0000U},
    };
    for (const ProductCase& c : products) {
        // Widening one factor makes the whole product 128 bits wide. The largest, (2^64 - 1)^2, is
        // 2^128 - 2^65 + 1: high word 2^64 - 2, low word 1.
        const Reference expected = static_cast<Reference>(c.a) * c.b;
        EXPECT_EQ(reference_of(wide::multiply_portable(c.a, c.b)), expected)
            << c.why << ": " << hex(reference_of(wide::multiply_portable(c.a, c.b)))
            << ", expected " << hex(expected);
    }

    // In each row the numerator's high word is below the divisor, so the quotient fits in 64 bits;
    // a new row must keep to that. For 2^127 over 2^63 + 1, the upper halves alone suggest 2^63 /
    // 2^31 = 2^32 as the upper digit, one more than the true 2^32 - 1. The quotient is 2^64 - 2,
    // the remainder 2.
    struct QuotientCase {
        const char* why;
        wide::Uint128 numerator;
        std::uint64_t divisor;
    } const quotients[] = {
        {"header example", {1, 0}, top_bit},
        {"zero", {0, 0}, top_bit},
        {"divisor 2^63, the largest quotient", {top_bit - 1, all_ones}, top_bit},
        {"all ones over all ones", {all_ones - 1, all_ones}, all_ones},
        {"high word one below the divisor", {0x8000'0000'FFFF'FFFEU, 0}, 0x8000'0000'FFFF'FFFFU},
        {"both digits two too large", {0x8000'0000'FFFF'FFFEU, all_ones}, 0x8000'0000'FFFF'FFFFU},
        {"upper digit two too large", {0x7E43'CCCA'2D61'702BU, 0}, 0x8114'90D2'FFFF'FFFFU},
        {"upper two, lower one too large", {0x6C5A'536B'8E8F'38FCU, 0}, 0x8021'44AA'FFFF'FFFFU},
        {"upper one, lower two too large",
         {0x4824'CF81'D340'6AA1U, 0xF482'9CB8'BF50'4D35U},
         0xA235'DAC8'FFFF'FFFFU},
        {"upper one too large", {top_bit, 0}, top_bit + 1},
        {"lower one too large",
         {0x22EB'9250'2318'FA4EU, 0x7382'D1E7'7AE6'459AU},
         0xA245'BD5F'BB68'6F68U},
        {"lower two too large",
         {0x02B2'9AAA'1C3B'9D00U, 0xF618'8555'79B4'E3ADU},
         0x8843'2992'FFFF'FFFFU},
    };
    for (const QuotientCase& c : quotients) {
        const Reference numerator = reference_of(c.numerator);
        const wide::Quotient actual = wide::divide_portable(c.numerator, c.divisor);
        // The cast loses nothing, because the row's high word is below its divisor.
        EXPECT_EQ(actual.quotient, static_cast<std::uint64_t>(numerator / c.divisor))
            << c.why << ": " << hex(numerator) << " / " << hex(c.divisor);
        EXPECT_EQ(actual.remainder, static_cast<std::uint64_t>(numerator % c.divisor))
            << c.why << ": " << hex(numerator) << " % " << hex(c.divisor);
    }

    // Here the divisor may fill two words and the quotient may need both: 2^128 - 1 over 2^64 + 1
    // gives 2^64 - 1 with remainder 0. Only a zero divisor is ruled out, as the reference division
    // would be undefined.
    struct WideQuotientCase {
        const char* why;
        wide::Uint128 numerator;
        wide::Uint128 divisor;
    } const wide_quotients[] = {
        {"header example", {1, 0}, {0, 3}},
        {"numerator below the divisor", {0, 5}, {1, 0}},
        {"a divisor of two words", {all_ones, all_ones}, {1, 1}},
        {"the largest quotient", {all_ones, all_ones}, {0, 1}},
        {"equal", {top_bit, 7}, {top_bit, 7}},
    };
    for (const WideQuotientCase& c : wide_quotients) {
        const Reference numerator = reference_of(c.numerator);
        const Reference divisor = reference_of(c.divisor);
        const wide::WideQuotient actual = wide::divide_wide_portable(c.numerator, c.divisor);
        EXPECT_EQ(reference_of(actual.quotient), numerator / divisor)
            << c.why << ": " << hex(numerator) << " / " << hex(divisor);
        EXPECT_EQ(reference_of(actual.remainder), numerator % divisor)
            << c.why << ": " << hex(numerator) << " % " << hex(divisor);
    }

    // Beyond the chosen edges: divisors with all-ones low halves make the digit estimates too
    // large most often.
    const std::uint64_t seed = testing::test_seed("plain 128-bit steps");
    // The operands follow from the seed alone, so each failure message carries it.
    std::mt19937_64 random(seed);
    for (int i = 0; i < 100'000; ++i) {
        // Setting the top bit keeps the divisor at 2^63 or above. Even rounds also fill its low
        // half with ones, while odd rounds leave that half random.
        const std::uint64_t divisor = random() | top_bit | (i % 2 == 0 ? 0xFFFF'FFFFU : 0U);
        // The modulo keeps the high word below the divisor, so the quotient fits in one word.
        // Braces evaluate their parts from left to right, which fixes which draw goes to which
        // word.
        const wide::Uint128 numerator{random() % divisor, random()};
        const Reference exact = reference_of(numerator);
        const wide::Quotient actual = wide::divide_portable(numerator, divisor);
        // ASSERT ends the test at the first mismatch, where EXPECT could print a message for each
        // of the 100,000 rounds.
        ASSERT_EQ(actual.quotient, static_cast<std::uint64_t>(exact / divisor))
            << "seed " << seed << ": " << hex(exact) << " / " << hex(divisor);
        ASSERT_EQ(actual.remainder, static_cast<std::uint64_t>(exact % divisor))
            << "seed " << seed << ": " << hex(exact) << " % " << hex(divisor);
        // Multiplication has no precondition, so these factors are used as drawn.
        const std::uint64_t a = random();
        const std::uint64_t b = random();
        ASSERT_EQ(reference_of(wide::multiply_portable(a, b)), static_cast<Reference>(a) * b)
            << "seed " << seed << ": " << hex(a) << " * " << hex(b);
    }
}

// Values are two's complement over both words: a high word of -1 with a low word of 2^64 - 7 is
// -7. Each row goes through every operator, and EXPECT lets the rest run after a mismatch.
TEST(WideInteger, SignedArithmeticIsThatOfIntegers) {
    struct Case {
        const char* why;
        std::int64_t a_high;  // a = a_high * 2^64 + a_low, likewise b
        std::uint64_t a_low;
        std::int64_t b_high;
        std::uint64_t b_low;
    } const cases[] = {
        {"header example: truncation toward zero", -1, static_cast<std::uint64_t>(-7), 0, 2},
        {"header example: a product beyond 64 bits", 0, std::uint64_t{1} << 62, 0, 8},
        {"a negative divisor", 0, 7, -1, static_cast<std::uint64_t>(-2)},
        {"both negative", -1, static_cast<std::uint64_t>(-9), -1, static_cast<std::uint64_t>(-4)},
        {"a difference of extreme coordinates", 0, all_ones, 0, std::uint64_t{1} << 63},
        {"a 74-bit product over a 65-bit divisor", 1 << 10, 12345, 1, 0},
        {"a negative value of two words", -3, 5, 0, 3},
    };
    for (const Case& c : cases) {
        // Converting the signed high word to unsigned keeps its bits, so -1 becomes all ones.
        const auto make = [](std::int64_t high, std::uint64_t low) {
            return wide::Int128::from_bits({static_cast<std::uint64_t>(high), low});
        };
        const wide::Int128 a = make(c.a_high, c.a_low);
        const wide::Int128 b = make(c.b_high, c.b_low);
        // The shift is done on the unsigned type. A high word of -1 widens to 2^128 - 1, the shift
        // leaves 2^128 - 2^64, and the low word 2^64 - 7 completes 2^128 - 7, which reads as -7
        // once signed.
        const SignedReference ra =
            static_cast<SignedReference>(static_cast<Reference>(c.a_high) << 64 | c.a_low);
        const SignedReference rb =
            static_cast<SignedReference>(static_cast<Reference>(c.b_high) << 64 | c.b_low);
        // Splits the reference result into two words and compares all 128 bits through Int128's
        // own equality, which is also checked by itself at the end of the loop.
        const auto same = [](wide::Int128 actual, SignedReference expected) {
            return actual == wide::Int128::from_bits({static_cast<std::uint64_t>(
                                                          static_cast<Reference>(expected) >> 64),
                                                      static_cast<std::uint64_t>(expected)});
        };
        // The reference sum, difference and negation are signed, where overflow is undefined, so a
        // new row must keep all three within 128 bits.
        EXPECT_TRUE(same(a + b, ra + rb)) << c.why << ": sum";
        EXPECT_TRUE(same(a - b, ra - rb)) << c.why << ": difference";
        EXPECT_TRUE(same(-a, -ra)) << c.why << ": negation";
        // Multiplying as unsigned wraps modulo 2^128 instead of overflowing. The row with high
        // word 1 << 10 needs this: (2^74 + 12345) * 2^64 leaves 12345 * 2^64.
        EXPECT_TRUE(same(a * b, static_cast<SignedReference>(static_cast<Reference>(ra) *
                                                             static_cast<Reference>(rb))))
            << c.why << ": product";
        // Built-in division truncates toward zero and the remainder takes the sign of a: -7 / 2 is
        // -3 with remainder -1, and 7 / -2 is -3 with remainder 1. No row may have b equal to
        // zero.
        EXPECT_TRUE(same(a / b, ra / rb)) << c.why << ": quotient";
        EXPECT_TRUE(same(a % b, ra % rb)) << c.why << ": remainder";
        // The order must be signed: -7 is below 2 although its high word, read as unsigned, is the
        // larger.
        EXPECT_EQ(a < b, ra < rb) << c.why << ": order";
        EXPECT_EQ(a == b, ra == rb) << c.why << ": equality";
    }
}

#else

// Bears the same name as the comparing test, so a build without the type reports it as skipped
// instead of leaving it out.
TEST(WideInteger, PlainStepsMatchTheCompilersOnEdgeOperands) {
    GTEST_SKIP() << "this compiler has no 128-bit integer to compare with";
}

#endif

}  // namespace
}  // namespace cobweb
