// The contract of the extended type, one row per rule, each with the bits it must give.
// Values are written in the x87 layout (sign, biased exponent, significand with its integer
// bit), so the expectations are the same on every CPU.

#include "numeric/extended.h"
#include "numeric/bit_cast.h"

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace cobweb {
namespace {

// An extended value by its bits: 1 is {false, 16383, 0x8000000000000000}.
struct Bits {
    bool negative;
    // Biased by 16383. Zero and the subnormals use 0, infinity and NaN use 32767, and 1 to 32766
    // are the normal values.
    int exponent;
    // Bit 63 is the integer bit and is stored, not implied as in a double. A normal value is
    // significand * 2^(exponent - 16383 - 63), so one unit in the last place of 1 is 2^-63.
    std::uint64_t significand;

    [[maybe_unused]] friend bool operator==(const Bits&, const Bits&) = default;
};

constexpr std::uint64_t integer_bit = 0x8000'0000'0000'0000U;
constexpr int bias = 16383;
constexpr Bits one{false, bias, integer_bit};
constexpr Bits positive_zero{false, 0, 0};
// 32766 - 16383 = 16383, so this is (2 - 2^-63) * 2^16383. The significand is odd, which makes a
// tie just above it round away from it.
constexpr Bits largest_finite{false, 32766, ~std::uint64_t{0}};
constexpr Bits infinity{false, 32767, integer_bit};
// The NaN the x87 itself produces for an invalid operation: sign set, integer bit and top fraction
// bit set. Rows that expect it check the sign too.
constexpr Bits default_nan{true, 32767, 0xC000'0000'0000'0000U};

// 2^exponent, and m * 2^(-16445) in the subnormal range.
constexpr Bits power_of_two(int exponent) {
    // Holds for exponents -16382 to 16383 only, because the biased exponent must stay within 1 to
    // 32766; nothing here checks that. Smaller powers are written with subnormal().
    return {false, bias + exponent, integer_bit};
}
constexpr Bits subnormal(std::uint64_t significand) {
    // Biased exponent 0 has the same scale as biased exponent 1, so the unit is 2^(-16382 - 63) =
    // 2^-16445. For example, 0x4000000000000000 is 2^62 units, which is 2^-16383.
    return {false, 0, significand};
}

// from_bits may answer with other bits than it was given: encodings the x87 does not accept become
// NaN, and exponent 0 with the integer bit set becomes exponent 1. Only a canonical row comes back
// from bits_of unchanged.
Extended make(const Bits& bits) {
    return Extended::from_bits(bits.negative, bits.exponent, bits.significand);
}

Bits bits_of(const Extended& value) {
    return {value.sign_bit(), value.biased_exponent(), value.significand()};
}

// The tests compare these strings instead of the values, so a failure prints the bits, -0 differs
// from +0, and a NaN can match an expected NaN. The longest output, with an 11-character int, is
// 31 characters and fits the buffer.
std::string text(const Bits& bits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%c %d 0x%016" PRIx64, bits.negative ? '-' : '+',
                  bits.exponent, bits.significand);
    return buffer;
}

struct ArithmeticCase {
    const char* why;
    Bits a;
    char operation;
    Bits b;
    Bits expected;
};

// Any character other than '+', '-' and '*' divides, so a mistyped operation in a row is not
// reported as such.
Extended apply(const ArithmeticCase& c) {
    switch (c.operation) {
        case '+':
            return make(c.a) + make(c.b);
        case '-':
            return make(c.a) - make(c.b);
        case '*':
            return make(c.a) * make(c.b);
        default:
            return make(c.a) / make(c.b);
    }
}

// Takes a half-open range, so tables of any length share it. A wrong row does not stop the ones
// after it.
void expect_rows(const ArithmeticCase* begin, const ArithmeticCase* end) {
    for (const ArithmeticCase* c = begin; c != end; ++c) {
        EXPECT_EQ(text(bits_of(apply(*c))), text(c->expected))
            << c->why << ": " << text(c->a) << ' ' << c->operation << ' ' << text(c->b);
    }
}

TEST(Extended, RoundsEachOperationToNearestTiesToEven) {
    // 1 + 2^-63, the neighbour of 1. Its last bit is odd, so a tie between it and the next value
    // goes up, while a tie just above 1 goes down.
    constexpr Bits one_and_last_bit{false, bias, integer_bit | 1};
    constexpr Bits all_ones{false, bias, ~std::uint64_t{0}};  // 2 - 2^-63
    // Below 1 the unit shrinks to 2^-64, so the halfway point of a difference is 2^-65. In the
    // first '-' row the subtrahend is 2^-65 + 2^-128; that last bit, far below the 64 kept, moves
    // the result past halfway to 1 - 2^-64. In the second row it is absent and the tie goes back
    // to 1. An implementation that drops shifted-out bits gives 1 for both.
    const ArithmeticCase cases[] = {
        {"1 + 2^-64 lies halfway; 1 is the even neighbour", one, '+', power_of_two(-64), one},
        {"1 + 3 * 2^-65 lies past halfway",
         one,
         '+',
         {false, bias - 64, 0xC000'0000'0000'0000U},
         one_and_last_bit},
        {"(1 + 2^-63) + 2^-64 lies halfway; the even neighbour is above",
         one_and_last_bit,
         '+',
         power_of_two(-64),
         {false, bias, integer_bit | 2}},
        {"exponents 65 apart: the bits below the window still pull the difference down",
         one,
         '-',
         {false, bias - 65, integer_bit | 1},
         {false, bias - 1, ~std::uint64_t{0}}},
        {"exponents 65 apart, exact half of the last unit below one: ties to even 1", one, '-',
         power_of_two(-65), one},
        {"the exact 128-bit product (2 - 2^-63)^2 drops only its tiny tail",
         all_ones,
         '*',
         all_ones,
         {false, bias + 1, 0xFFFF'FFFF'FFFF'FFFEU}},
        {"(1 + 2^-32)^2 = 1 + 2^-31 + 2^-64 lies halfway; the even one is below",
         {false, bias, 0x8000'0000'8000'0000U},
         '*',
         {false, bias, 0x8000'0000'8000'0000U},
         {false, bias, 0x8000'0001'0000'0000U}},
        {"1 / 3 rounds up from a remainder above half",
         one,
         '/',
         {false, bias + 1, 0xC000'0000'0000'0000U},
         {false, bias - 2, 0xAAAA'AAAA'AAAA'AAABU}},
        {"2 / 3: the dividend's mantissa is not below the divisor's",
         power_of_two(1),
         '/',
         {false, bias + 1, 0xC000'0000'0000'0000U},
         {false, bias - 1, 0xAAAA'AAAA'AAAA'AAABU}},
        {"x - x is +0", one, '-', one, positive_zero},
        {"-0 + -0 keeps the sign", {true, 0, 0}, '+', {true, 0, 0}, {true, 0, 0}},
    };
    expect_rows(std::begin(cases), std::end(cases));
}

// The unit of the largest finite value is 2^(16383 - 63) = 2^16320, so half a unit is 2^16319,
// written as power_of_two(16383 - 64). Overflow is decided after rounding: the tie goes to
// 2^16384, which has no finite encoding.
TEST(Extended, OverflowsAtTheEndOfTheRange) {
    const ArithmeticCase cases[] = {
        {"less than half a unit above the largest value stays there", largest_finite, '+',
         power_of_two(16383 - 65), largest_finite},
        {"half a unit above the largest value rounds to the even neighbour: infinity",
         largest_finite, '+', power_of_two(16383 - 64), infinity},
        {"twice the largest value", largest_finite, '*', power_of_two(1), infinity},
        {"a finite value divided by zero", one, '/', positive_zero, infinity},
        {"negative divided by zero",
         {true, bias, integer_bit},
         '/',
         positive_zero,
         {true, 32767, integer_bit}},
        {"infinity - infinity is the default NaN", infinity, '-', infinity, default_nan},
        {"0 / 0 is the default NaN", positive_zero, '/', positive_zero, default_nan},
        {"0 * infinity is the default NaN", positive_zero, '*', infinity, default_nan},
    };
    expect_rows(std::begin(cases), std::end(cases));
}

// In this range the unit stays at 2^-16445 however small the value is, so precision is lost bit by
// bit and rounding must happen at that fixed position. Rounding to 64 bits first and then again at
// the unit could give a different answer.
TEST(Extended, UnderflowsGraduallyBelowTheSmallestNormalValue) {
    const Bits smallest_normal = power_of_two(-16382);
    const Bits two{false, bias + 1, integer_bit};
    // In units of 2^-16445 the rows are small sums: 3 / 4 = 0.75 gives 1, 3 / 2 = 1.5 gives 2, 5 /
    // 2 = 2.5 gives 2. The product (2^63 - 1) * (1 + 2^-63) is 2^63 - 2^-63, which rounds to 2^63;
    // that sets the integer bit, so the biased exponent must go from 0 to 1.
    const ArithmeticCase cases[] = {
        {"half the smallest normal value is an exact subnormal", smallest_normal, '/', two,
         subnormal(0x4000'0000'0000'0000U)},
        {"half the smallest subnormal lies halfway; zero is the even neighbour", subnormal(1), '/',
         two, positive_zero},
        {"three quarters of the smallest subnormal rounds up to it", subnormal(3), '/',
         power_of_two(2), subnormal(1)},
        {"1.5 units rounds to the even 2", subnormal(3), '/', two, subnormal(2)},
        {"2.5 units rounds to the even 2", subnormal(5), '/', two, subnormal(2)},
        {"rounding up the largest subnormal gives the smallest normal value",
         subnormal(0x7FFF'FFFF'FFFF'FFFFU),
         '*',
         {false, bias, integer_bit | 1},
         smallest_normal},
        {"a subnormal sum carries into the normal range", subnormal(0x7FFF'FFFF'FFFF'FFFFU), '+',
         subnormal(1), smallest_normal},
        {"far below the smallest subnormal is zero", power_of_two(-16000), '*', power_of_two(-1000),
         positive_zero},
    };
    expect_rows(std::begin(cases), std::end(cases));
}

// A normal double keeps 53 of the 64 significand bits. The low 11 are dropped, and 0x400 is
// exactly half of their range.
TEST(Extended, RoundsToDoubleWithDoublesOwnEnds) {
    struct Case {
        const char* why;
        Bits value;
        // The raw bits of the double, so that the sign of a zero and the last bit are checked too.
        std::uint64_t expected;
    };
    // Below 2^-1022 more than 11 bits are dropped, and the value must still be rounded once. For
    // 2^-1075 * (1 + 2^-63), a first rounding to 53 bits would lose the last bit and leave a tie
    // that goes to zero; a single rounding sees it lies above half and gives the smallest
    // subnormal.
    const Case cases[] = {
        {"1 + 2^-53 lies halfway; 1 is the even neighbour",
         {false, bias, integer_bit | 0x400},
         0x3FF0'0000'0000'0000U},
        {"1 + 3 * 2^-53 lies halfway; the even neighbour is above",
         {false, bias, integer_bit | 0xC00},
         0x3FF0'0000'0000'0002U},
        {"one extended unit above the halfway point rounds up",
         {false, bias, integer_bit | 0x401},
         0x3FF0'0000'0000'0001U},
        {"negative values keep their sign", {true, bias, integer_bit}, 0xBFF0'0000'0000'0000U},
        {"the largest double",
         {false, bias + 1023, 0xFFFF'FFFF'FFFF'F800U},
         0x7FEF'FFFF'FFFF'FFFFU},
        {"just below half a unit above the largest double stays",
         {false, bias + 1023, 0xFFFF'FFFF'FFFF'FBFFU},
         0x7FEF'FFFF'FFFF'FFFFU},
        {"half a unit above the largest double overflows",
         {false, bias + 1023, 0xFFFF'FFFF'FFFF'FC00U},
         0x7FF0'0000'0000'0000U},
        {"beyond the double range", power_of_two(1024), 0x7FF0'0000'0000'0000U},
        {"the smallest subnormal double", power_of_two(-1074), 1},
        {"half the smallest subnormal double lies halfway; zero is even", power_of_two(-1075), 0},
        {"just above half the smallest subnormal double", {false, bias - 1075, integer_bit | 1}, 1},
        {"1.5 smallest subnormals round to the even 2",
         {false, bias - 1074, 0xC000'0000'0000'0000U},
         2},
        {"halfway below the smallest normal double rounds up into it",
         {false, bias - 1023, 0xFFFF'FFFF'FFFF'F800U},
         0x0010'0000'0000'0000U},
        {"an extended subnormal is a double zero", subnormal(1), 0},
        {"infinity", infinity, 0x7FF0'0000'0000'0000U},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cobweb::bit_cast<std::uint64_t>(make(c.value).to_double()), c.expected)
            << c.why << ": " << text(c.value);
    }
    // Kept out of the table because only being a NaN is required here, not particular bits.
    EXPECT_TRUE(std::isnan(make(default_nan).to_double()));
}

// A double has at most 53 significant bits and an int64 at most 64, and both exponent ranges lie
// inside the extended one, so no row rounds.
TEST(Extended, ConvertsExactlyFromDoubleAndInt64) {
    struct Case {
        const char* why;
        // Built inside the row, so the argument's type picks the conversion under test: 1.0 is a
        // double, 3 an int, and the int64 limits are 64-bit integers.
        Extended value;
        Bits expected;
    };
    // The smallest int64 has the magnitude 2^63, which an int64 cannot hold, so its conversion
    // cannot simply negate the signed value. The largest, 2^63 - 1, has 63 bits; shifted up to bit
    // 63 it ends in a zero bit, hence the final E.
    const Case cases[] = {
        {"one", Extended(1.0), one},
        {"the largest double",
         Extended(std::numeric_limits<double>::max()),
         {false, bias + 1023, 0xFFFF'FFFF'FFFF'F800U}},
        {"the smallest subnormal double becomes a normal extended value",
         Extended(std::numeric_limits<double>::denorm_min()), power_of_two(-1074)},
        {"negative zero", Extended(-0.0), {true, 0, 0}},
        {"the smallest int64",
         Extended(std::numeric_limits<std::int64_t>::min()),
         {true, bias + 63, integer_bit}},
        {"the largest int64",
         Extended(std::numeric_limits<std::int64_t>::max()),
         {false, bias + 62, 0xFFFF'FFFF'FFFF'FFFEU}},
        {"an int 3", Extended(3), {false, bias + 1, 0xC000'0000'0000'0000U}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(bits_of(c.value)), text(c.expected)) << c.why;
    }
}

TEST(Extended, RoundsToIntegersHalvesToEvenAndReportsWhatDoesNotFit) {
    using std::nullopt;
    constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* why;
        Bits value;
        // From round_to_int64: nearest, halves to even. nullopt means the rounded result is
        // outside the range.
        std::optional<std::int64_t> rounded;
        // From trunc_to_int64, which cuts toward zero: 3.5 gives 3 and -2.5 gives -2.
        std::optional<std::int64_t> cut;
        std::optional<std::uint64_t> rounded_unsigned;
    };
    // The range applies to the rounded result, not to the operand. 2^63 - 0.5 is below 2^63, yet
    // rounds to it and no longer fits an int64, while cutting gives 2^63 - 1, which does. In the
    // same way -0.5 is negative but rounds to 0, which an unsigned value can hold.
    const Case cases[] = {
        {"2.5 rounds to the even 2", {false, bias + 1, 0xA000'0000'0000'0000U}, 2, 2, 2},
        {"3.5 rounds to the even 4", {false, bias + 1, 0xE000'0000'0000'0000U}, 4, 3, 4},
        {"-2.5 rounds to -2; no unsigned value",
         {true, bias + 1, 0xA000'0000'0000'0000U},
         -2,
         -2,
         nullopt},
        {"0.5 rounds to the even 0", power_of_two(-1), 0, 0, 0},
        {"-0.5 rounds to zero, which fits unsigned", {true, bias - 1, integer_bit}, 0, 0, 0},
        {"one unit above 0.5 rounds up", {false, bias - 1, integer_bit | 1}, 1, 0, 1},
        {"just below 0.5", {false, bias - 2, ~std::uint64_t{0}}, 0, 0, 0},
        {"the largest int64 fits",
         {false, bias + 62, 0xFFFF'FFFF'FFFF'FFFEU},
         int64_max,
         int64_max,
         0x7FFF'FFFF'FFFF'FFFFU},
        {"2^63 - 0.5 rounds to the even 2^63, one past the largest int64",
         {false, bias + 62, ~std::uint64_t{0}},
         nullopt,
         int64_max,
         integer_bit},
        {"2^63 does not fit an int64", power_of_two(63), nullopt, nullopt, integer_bit},
        {"-2^63 fits", {true, bias + 63, integer_bit}, int64_min, int64_min, nullopt},
        {"-2^63 - 1 does not", {true, bias + 63, integer_bit | 1}, nullopt, nullopt, nullopt},
        {"2^64 - 1 is the largest unsigned value",
         {false, bias + 63, ~std::uint64_t{0}},
         nullopt,
         nullopt,
         ~std::uint64_t{0}},
        {"2^64 fits nothing", power_of_two(64), nullopt, nullopt, nullopt},
        {"infinity fits nothing", infinity, nullopt, nullopt, nullopt},
        {"NaN fits nothing", default_nan, nullopt, nullopt, nullopt},
    };
    for (const Case& c : cases) {
        const Extended value = make(c.value);
        EXPECT_EQ(value.round_to_int64(), c.rounded) << c.why;
        EXPECT_EQ(value.trunc_to_int64(), c.cut) << c.why;
        EXPECT_EQ(value.round_to_uint64(), c.rounded_unsigned) << c.why;
    }
}

TEST(Extended, PowersOfTenAreExactOrTheNearestValue) {
    struct Case {
        const char* why;
        int n;
        Bits expected;
    };
    // 10^n is 5^n * 2^n, so only 5^n uses significand bits; 5^28 is above 2^64, and from there on
    // the value is rounded. At the low end, 10^-4931 has biased exponent 2, while 10^-4932 would
    // be below 2^-16382 and so subnormal.
    const Case cases[] = {
        {"10^0", 0, one},
        {"10^1", 1, {false, bias + 3, 0xA000'0000'0000'0000U}},
        {"10^27, the last exact one: 5^27 fits 64 bits",
         27,
         {false, 16472, 0xCECB'8F27'F420'0F3AU}},
        {"10^28 needs 65 bits and rounds down", 28, {false, 16476, 0x813F'3978'F894'0984U}},
        {"10^-1 rounds up", -1, {false, 16379, 0xCCCC'CCCC'CCCC'CCCDU}},
        {"10^300", 300, {false, 17379, 0xBF21'E440'03AC'DD2DU}},
        {"10^-300", -300, {false, 15386, 0xAB70'FE17'C79A'C6CAU}},
        {"the largest power", 4931, {false, 32763, 0xAC23'C221'16CB'F8A4U}},
        {"the smallest power, still normal", -4931, {false, 2, 0xBE5B'66EC'BCE0'B7B1U}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(bits_of(Extended::power_of_ten(c.n))), text(c.expected)) << c.why;
    }
}

TEST(Extended, ComparesLikeIeee) {
    const Extended nan = make(default_nan);
    // This is why the tables compare text: with ==, a row expecting a NaN could not pass.
    EXPECT_FALSE(nan == nan);
    // Equal although their sign bits differ, so comparing the bits alone would be wrong for zeros.
    EXPECT_TRUE(Extended(-0.0) == Extended(0.0));
    EXPECT_TRUE(Extended(-1) < Extended(-0.0));
    EXPECT_TRUE(make(largest_finite) < make(infinity));
    EXPECT_TRUE(-make(infinity) < Extended(std::numeric_limits<std::int64_t>::min()));
    // Both have biased exponent 0, so the significands alone decide.
    EXPECT_TRUE(make(subnormal(1)) < make(subnormal(2)));
    // For two negative values the order of the magnitudes is reversed.
    EXPECT_TRUE(Extended(-2) < Extended(-1));
    // Unordered makes <, >, <= and >= false as well as ==, which is why the comparison has to
    // return a partial ordering.
    EXPECT_EQ(nan <=> Extended(1), std::partial_ordering::unordered);
}

TEST(Extended, TakesTheX87LayoutAndGivesItBack) {
    EXPECT_TRUE(make(one) == Extended(1));
    // Exponent 0 with the integer bit set is how the x87 may write the smallest normal value.
    EXPECT_EQ(text(bits_of(make(subnormal(integer_bit)))), text(power_of_two(-16382)));
    // A nonzero exponent needs the integer bit. Read as a plain number these bits would be 0.5,
    // but they are refused, not normalized.
    EXPECT_TRUE(make({false, bias, 0x4000'0000'0000'0000U}).is_nan())
        << "an unnormal is not a number";
    EXPECT_TRUE(make({false, 32767, 0}).is_nan()) << "infinity needs its integer bit";
    // 32768 is one more than 15 bits can hold; it must not wrap round to exponent 0 or spill into
    // the sign.
    EXPECT_TRUE(make({false, 32768, integer_bit}).is_nan()) << "the exponent has 15 bits";
    // Canonical encodings only, one of each kind apart from NaN, and these must come back bit for
    // bit.
    const Bits round_trip[] = {one, largest_finite, infinity, subnormal(12345), {true, 0, 0}};
    for (const Bits& bits : round_trip) {
        EXPECT_EQ(text(bits_of(make(bits))), text(bits));
    }
}

}  // namespace
}  // namespace cobweb
