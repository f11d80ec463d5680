// The fixed form, the general scientific form, the separator and plain integers, grouped by
// the rule each case shows. Values that are not what their decimal spelling suggests are built
// from their bits.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "core/full_precision.h"
#include "numeric/bit_cast.h"
#include "support/test_support.h"
#include "text/decimal_digits.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

using testing::full_precision;

// The tables use this where the exact double matters more than its spelling: 0x3F80000000000000 is
// 2^-7, or 0.0078125, and 0x3F7FFFFFFFFFFFFF is the double one step below it, which has no short
// decimal form.
double from_bits(std::uint64_t bits) {
    return cobweb::bit_cast<double>(bits);
}

// A case's value: a number as written, or an extended value built from its bits. Implicit,
// so that the tables read as plain numbers.
struct CaseValue {
    // The table rows copy-initialise their members, which an explicit constructor would refuse. A
    // row also gets just one user-defined conversion per member, so a constructor from Extended
    // alone would not accept a plain double.
    CaseValue(double value) : extended(value) {}
    CaseValue(int value) : extended(value) {}
    CaseValue(Extended value) : extended(value) {}
    Extended extended;
};

// The largest exponent field holds the infinities (integer bit alone) and NaN.
const Extended infinity = Extended::from_bits(false, 32767, 0x8000000000000000u);
// The bit set below the integer bit gives a non-zero fraction, and with the exponent field all
// ones that makes the value NaN instead of an infinity.
const Extended not_a_number = Extended::from_bits(false, 32767, 0xC000000000000000u);

// One row of a fixed_text table. Precision and decimals reach fixed_text unchanged, so a row may
// hold values out of range, such as 1, -3 or 30, to show the clamping.
struct FixedCase {
    const char* why;
    CaseValue value;
    int precision;
    int decimals;
    const char* text;
};

// Runs the rows of one table. EXPECT instead of ASSERT lets the later rows run after a failure,
// and the value is printed in full precision because two neighbouring doubles can share a short
// spelling yet round differently.
void expect_fixed_texts(std::span<const FixedCase> cases) {
    for (const FixedCase& c : cases) {
        EXPECT_EQ(fixed_text(c.value.extended, c.precision, c.decimals), c.text)
            << c.why << ": value " << full_precision(c.value.extended) << ", p " << c.precision
            << ", d " << c.decimals;
    }
}

// Two limits apply, significant digits (p) and decimals (d), and the coarser one decides the
// rounding. With p 6 and d 6, 1.23456789 keeps six digits, 1.23457, and a zero fills the sixth
// decimal: 1.234570. For 0.0123456789 the sixth decimal comes first, which leaves five digits:
// 0.012346.
TEST(FixedText, LabelsCaptionsAndHistoryValues) {
    const FixedCase cases[] = {
        {"rate label at position 200", 1.0, 4, 3, "1.000"},
        {"rate label at position 1", 0.005, 4, 3, "0.005"},
        {"rate label at position 600", 3.0, 4, 3, "3.000"},
        {"caption, four significant digits", 2.2857142857, 4, 3, "2.286"},
        {"history, six decimals decide", 0.123456789, 6, 6, "0.123457"},
        {"history, six significant digits decide", 1.23456789, 6, 6, "1.234570"},
        {"history, two integer digits", 12.3456789, 6, 6, "12.345700"},
        {"history, leading zero after the point", 0.0123456789, 6, 6, "0.012346"},
        {"history, negative integer", -12544, 6, 6, "-12544.000000"},
        {"history, zero", 0.0, 6, 6, "0.000000"},
        {"no decimals, no separator", 123.456, 6, 0, "123"},
    };
    expect_fixed_texts(cases);
}

// Rounding works on the 18-digit expansion, not on the binary value itself, so the rows must hold
// on both sides of a half. The double below 0.0078125 expands to 781249999999999913, whose fifth
// digit is 4, and gives 0.007812. An expansion of 15 digits would already have become
// 781250000000000 and given 0.007813.
TEST(FixedText, RoundsHalfAwayFromZero) {
    const FixedCase cases[] = {
        {"exact binary half rounds up", 0.0078125, 6, 6, "0.007813"},
        {"and down in magnitude for a negative value", -0.0078125, 6, 6, "-0.007813"},
        {"half at the units, not to even", 2.5, 6, 0, "3"},
        {"half at the units, negative", -2.5, 6, 0, "-3"},
        {"half at the last significant digit", 0.125, 2, 3, "0.130"},
        {"-0.0000006 rounds to -0.000001 and keeps its sign", -0.0000006, 6, 6, "-0.000001"},
        // The double just below the exact half 0.0078125 stays below it in 18 digits.
        {"just below a half", from_bits(0x3F7FFFFFFFFFFFFF), 6, 6, "0.007812"},
        // 2.675 is stored as 2.67499999999999982236..., below the decimal half.
        {"decimal half stored below it", from_bits(0x4005666666666666), 4, 2, "2.67"},
        // 1.005 is stored as 1.00499999999999989341...
        {"decimal half stored below it, carry not reached", from_bits(0x3FF0147AE147AE14), 4, 2,
         "1.00"},
        // 0.05 is stored as 0.05000000000000000277..., above the half.
        {"decimal half stored above it, rounding at k = 0", from_bits(0x3FA999999999999A), 4, 1,
         "0.1"},
        {"below a half at k = 0 gives zero", 0.04, 4, 1, "0.0"},
        {"fewer digits than the rounding position need no rounding", 0.5, 18, 18,
         "0.500000000000000000"},
    };
    expect_fixed_texts(cases);
}

// A carry can lengthen the integer part, and the decimals stay as asked. 9.9996 with p 4 rounds at
// its fourth digit to 10 and is written 10.000, five digits in all. With k = 0 no digit is kept
// before rounding, so 0.0005 with three decimals gets its one digit from the carry: 0.001.
TEST(FixedText, CarriesIntoANewLeadingDigit) {
    const FixedCase cases[] = {
        {"nines carry into the integer part", 9.9996, 4, 3, "10.000"},
        // 0.9995 is stored as 0.99950000000000005507..., above the half.
        {"carry out of the first decimal", from_bits(0x3FEFFBE76C8B4396), 4, 3, "1.000"},
        // 99.99 is stored as 99.98999999999999488...: the carry runs through three nines.
        {"carry through nines below the point", from_bits(0x4058FF5C28F5C28F), 4, 1, "100.0"},
        {"carry at k = 0 makes a first digit", 0.0005, 4, 3, "0.001"},
        {"carry at k = 0, negative", -0.0005, 4, 3, "-0.001"},
        {"carry from the largest history value below a power of ten", 0.9999995, 6, 6, "1.000000"},
    };
    expect_fixed_texts(cases);
}

// The sign has to be settled after rounding, not from the input: with no decimals -0.4 becomes 0
// and is written without a minus, while -0.5 becomes -1. Testing the input's sign alone would
// print -0 for the first.
TEST(FixedText, OnlyValuesThatRoundToZeroLoseTheirSign) {
    const FixedCase cases[] = {
        {"tiny negative", -0.0000001, 6, 6, "0.000000"},
        // -0.0000005 is stored as -4.99999999999999977...e-7, just short of the half.
        {"negative just short of the half", from_bits(0xBEA0C6F7A0B5ED8D), 6, 6, "0.000000"},
        {"negative zero", -0.0, 6, 6, "0.000000"},
        {"negative beyond the last place (k < 0)", -1e-300, 6, 6, "0.000000"},
        {"negative below the half at the units", -0.4, 2, 0, "0"},
        {"negative at the half at the units keeps it", -0.5, 2, 0, "-1"},
        {"negative that keeps a digit", -0.000001, 6, 6, "-0.000001"},
    };
    expect_fixed_texts(cases);
}

// The form is chosen by the count of integer digits left after rounding. With p 6, 999999.5 rounds
// to 1000000, which has seven, so it is written 1E6; 999999.4 rounds to 999999 and stays fixed.
// The scientific form takes its length from the precision and does not pad to the decimals:
// 1234567 gives 1.23457E6.
TEST(FixedText, SwitchesToScientificFormAfterRounding) {
    const FixedCase cases[] = {
        {"exactly p integer digits stay fixed", 123456, 6, 6, "123456.000000"},
        {"one more integer digit switches", 1234567, 6, 6, "1.23457E6"},
        {"negative, nine integer digits", -472105984, 6, 6, "-4.72106E8"},
        {"rounding up to p + 1 integer digits switches", 999999.5, 6, 6, "1E6"},
        {"rounding down keeps p integer digits", 999999.4, 6, 6, "999999.000000"},
        {"label settings", 12345, 4, 3, "1.235E4"},
        {"label settings, carried to 10^4", 9999.5, 4, 3, "1E4"},
        {"label settings, four integer digits", 9999.4, 4, 3, "9999.000"},
        {"trailing zeros are not written", 1e20, 6, 6, "1E20"},
        {"diverging history value", -1.5e300, 6, 6, "-1.5E300"},
        // The extended value nearest to 10^4930, far beyond double's range.
        {"extended range beyond double", Extended::from_bits(false, 0x7FF8, 0x89B634E7456FFA1Du), 6,
         6, "1E4930"},
    };
    expect_fixed_texts(cases);
}

// Precision is held to 2 to 18 and decimals to 0 to 18. Taken literally, precision 1 would turn
// 1.26 into 1.000; counted as 2 it keeps 1.3, padded to 1.300.
TEST(FixedText, ClampsPrecisionAndDecimals) {
    const FixedCase cases[] = {
        {"precision 1 counts as 2", 1.26, 1, 3, "1.300"},
        {"negative decimals count as 0", 2.5, 6, -3, "3"},
        // 0.1 is stored as 0.10000000000000000555..., so 18 places show its 18th digit.
        {"precision and decimals above 18 count as 18", 0.1, 30, 25, "0.100000000000000006"},
    };
    expect_fixed_texts(cases);
}

// These values have no digits to round, so a word replaces the number and the six decimals asked
// for leave no trace. Infinity keeps its sign.
TEST(FixedText, NonFiniteValues) {
    const FixedCase cases[] = {
        {"infinity", infinity, 6, 6, "INF"},
        {"negative infinity", -infinity, 6, 6, "-INF"},
        {"not a number", not_a_number, 6, 6, "NAN"},
    };
    expect_fixed_texts(cases);
}

// The second check ties the call without a format to a default-built NumberFormat, so the two ways
// of asking for a point cannot drift apart.
TEST(DecimalSeparator, IsAPointWithoutAFormat) {
    EXPECT_EQ(NumberFormat{}.decimal_separator, ".");
    EXPECT_EQ(fixed_text(1.0, 4, 3), fixed_text(1.0, 4, 3, NumberFormat{}));
}

// The separator also stands inside the mantissa of the scientific form, and it is left out when no
// decimals follow: 2.5 with d 0 is 3, not 3 with a trailing comma.
TEST(DecimalSeparator, CommaAppearsInBothForms) {
    const NumberFormat comma = NumberFormat::with_separator(",");
    EXPECT_EQ(fixed_text(1.0, 4, 3, comma), "1,000");
    EXPECT_EQ(fixed_text(-0.0078125, 6, 6, comma), "-0,007813");
    EXPECT_EQ(fixed_text(1234567, 6, 6, comma), "1,23457E6");
    EXPECT_EQ(fixed_text(2.5, 6, 0, comma), "3");
}

// The setting must be exactly one complete UTF-8 character, counted in characters and not in
// bytes. D9 AB is one character of two bytes and is accepted; D9 alone lacks its second byte, and
// AB alone cannot start a character, so both give the point.
TEST(DecimalSeparator, OneCharacterIsUsedAnythingElseFallsBackToPoint) {
    struct Case {
        const char* why;
        std::string_view setting;
        const char* separator;
    } const cases[] = {
        {"a comma", ",", ","},
        {"a two-byte character (arabic decimal separator)", "\xD9\xAB", "\xD9\xAB"},
        {"a three-byte character (middle dot variant)", "\xE2\x80\xA7", "\xE2\x80\xA7"},
        {"missing", "", "."},
        {"two characters", ",,", "."},
        {"two letters", "ab", "."},
        {"a cut-off two-byte character", "\xD9", "."},
        {"a stray continuation byte", "\xAB", "."},
        {"a character followed by another byte", "\xD9\xAB,", "."},
    };
    for (const Case& c : cases) {
        const NumberFormat format = NumberFormat::with_separator(c.setting);
        EXPECT_EQ(format.decimal_separator, c.separator) << c.why;
        // Checks the written text as well as the field, so a separator of several bytes must come
        // through whole.
        EXPECT_EQ(fixed_text(1.0, 4, 3, format), std::string("1") + c.separator + "000") << c.why;
    }
}

TEST(DecimalSeparator, OneFormatDoesNotChangeAnother) {
    // Two readers with different locales in one process: each gets its own form.
    const NumberFormat comma = NumberFormat::with_separator(",");
    // The call without a format stands between two with the comma. A separator kept in shared
    // state would show in the second call or in the third.
    EXPECT_EQ(fixed_text(1.0, 4, 3, comma), "1,000");
    EXPECT_EQ(fixed_text(1.0, 4, 3), "1.000");
    EXPECT_EQ(fixed_text(1.0, 4, 3, comma), "1,000");
}

// The smallest value is the edge case: 2147483648 does not fit in 32 signed bits, so an
// implementation that negates the value before writing its digits would overflow.
TEST(IntText, WritesSignAndDigits) {
    struct Case {
        std::int32_t value;
        const char* text;
    } const cases[] = {
        {1500, "1500"},
        {-3, "-3"},
        {0, "0"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(int_text(c.value), c.text) << c.value;
    }
}

// The decimal point stands before the first digit, so the value is 0.digits times 10^exponent:
// digits 12544 with exponent 5 is 12544, and digits 1 with exponent 4 is 1000.
struct ExpansionCase {
    const char* why;
    double value;
    const char* digits;
    int exponent;
};

// Trailing zeros are dropped, so 1000 leaves the single digit 1, while 0.1 as stored needs all 18.
// The extreme doubles check that the scaling holds at both ends of the range.
TEST(DecimalDigits, ExpandsToEighteenDigitsAndExponent) {
    const ExpansionCase cases[] = {
        {"0.1 as stored, 18 digits", 0.1, "100000000000000006", 0},
        {"an exact power of ten", 1000.0, "1", 4},
        {"negative", -12544.0, "12544", 5},
        // The exponent estimate from 2^-681 is one too large: the first scaling gives 17
        // digits and the value is scaled again with the exponent one smaller.
        {"smallest value of binary exponent -681", from_bits(0x1560000000000000),
         "996719495109756754", -205},
        // In the same binade above 10^-205 the estimate is right.
        {"largest value of binary exponent -681", from_bits(0x156FFFFFFFFFFFFF),
         "199343899021951329", -204},
        {"smallest value of binary exponent -877", from_bits(0x0920000000000000),
         "992416103329609567", -264},
        {"smallest subnormal", from_bits(0x0000000000000001), "494065645841246544", -323},
        {"largest double", from_bits(0x7FEFFFFFFFFFFFFF), "179769313486231571", 309},
    };
    for (const ExpansionCase& c : cases) {
        const DecimalDigits number = expand_to_18_digits(Extended(c.value));
        EXPECT_EQ(number.digits, c.digits) << c.why << ": " << full_precision(c.value);
        EXPECT_EQ(number.exponent, c.exponent) << c.why << ": " << full_precision(c.value);
        // The sign is kept apart from the digits, which hold no minus.
        EXPECT_EQ(number.negative, c.value < 0) << c.why;
    }
}

// Zero is the empty digit string with exponent 0. Negative zero loses its sign already in the
// expansion, before any rounding.
TEST(DecimalDigits, ZeroHasNoDigitsAndNoSign) {
    const DecimalDigits number = expand_to_18_digits(Extended(-0.0));
    EXPECT_TRUE(number.is_zero());
    EXPECT_EQ(number.exponent, 0);
    EXPECT_FALSE(number.negative);
}

// The first k digits are kept and the next one decides: 78125 with k 4 keeps 7812, sees 5 and
// becomes 7813. The exponent moves when the carry leaves the first digit: 9995 with exponent 1 is
// 9.995, and k 3 makes it 10, digit 1 with exponent 2.
TEST(DecimalDigits, RoundsAtAPosition) {
    struct Case {
        const char* why;
        const char* digits;
        int exponent;
        int k;
        const char* rounded;
        int rounded_exponent;
    } const cases[] = {
        {"half rounds up", "78125", -2, 4, "7813", -2},
        {"below half is cut", "78124", -2, 4, "7812", -2},
        {"carry drops trailing zeros", "1995", 1, 3, "2", 1},
        {"carry out of the first digit", "9995", 1, 3, "1", 2},
        {"k = 0 rounding up makes the digit 1", "5", -3, 0, "1", -2},
        {"k = 0 rounding down gives zero", "4999", -3, 0, "", 0},
        {"k < 0 gives zero", "9", -5, -1, "", 0},
        {"k beyond the digits changes nothing", "125", 0, 18, "125", 0},
    };
    for (const Case& c : cases) {
        // Each row starts negative, so the last check below can see that the sign goes exactly
        // when no digits are left. This is the rule that keeps fixed_text from writing a minus
        // before zero.
        DecimalDigits number{true, c.digits, c.exponent};
        round_at_position(number, c.k);
        EXPECT_EQ(number.digits, c.rounded) << c.why;
        EXPECT_EQ(number.exponent, c.rounded_exponent) << c.why;
        EXPECT_EQ(number.negative, !number.digits.empty()) << c.why;
    }
}

}  // namespace
}  // namespace cobweb
