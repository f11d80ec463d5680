#include "settings/decimal_number.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace cobweb {
namespace {

TEST(DecimalNumber, PlainDecimalsOnly) {
    struct Case {
        const char* text;
        bool number;
        const char* whole;     // as kept: no leading zeros
        const char* fraction;  // as kept: no trailing zeros
    };
    const Case cases[] = {
        {"-007.250", true, "7", "25"}, {"5.", true, "5", ""},
        {".5", true, "", "5"},         {"+0", true, "", ""},
        {"000.000", true, "", ""},     {"1e3", false, "", ""},
        {"0x1p0", false, "", ""},      {"inf", false, "", ""},
        {"nan", false, "", ""},        {" 1", false, "", ""},
        {"1 ", false, "", ""},         {"1,5", false, "", ""},
        {".", false, "", ""},          {"", false, "", ""},
        {"-", false, "", ""},          {"1.2.3", false, "", ""},
        {"--1", false, "", ""},        {"\u0661", false, "", ""},  // an Arabic-Indic digit one
    };
    for (const Case& c : cases) {
        const std::optional<DecimalNumber> number = read_decimal(c.text);
        ASSERT_EQ(number.has_value(), c.number) << c.text;
        if (number) {
            EXPECT_EQ(number->whole, c.whole) << c.text;
            EXPECT_EQ(number->fraction, c.fraction) << c.text;
        }
    }
    EXPECT_TRUE(read_decimal("-007.250")->negative);
}

TEST(DecimalNumber, ExactOrder) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a - b
    };
    const Case cases[] = {
        {"3", "3.0000000000000001", -1},  // the same double, not the same value
        {"3.000", "3", 0},
        {"-0", "0.0", 0},
        {"0.5", "0.49999999999999999999", 1},
        {"0.25", "0.250001", -1},  // a shorter fraction is a prefix, so smaller
        {"10", "9.99", 1},         // more integer digits
        {"-1", "0.1", -1},
        {"-2", "-1", -1},  // below zero the order of magnitudes turns
        {"-0.5", "-0.50", 0},
    };
    for (const Case& c : cases) {
        const DecimalNumber a = *read_decimal(c.a);
        const DecimalNumber b = *read_decimal(c.b);
        EXPECT_EQ(compare(a, b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(compare(b, a), -c.order) << c.b << " vs " << c.a;
    }
}

// The exponent moves the point; the result is what read_decimal gives for the same value
// written out.
TEST(DecimalNumber, ScientificForm) {
    struct Case {
        const char* text;
        bool number;
        bool negative;
        const char* whole;
        const char* fraction;
    };
    const std::string reach_zeros(scientific_reach - 1, '0');
    const Case cases[] = {
        {"1e-12", true, false, "", "000000000001"},
        {"-1.5e-3", true, true, "", "0015"},
        {"25E+1", true, false, "250", ""},
        {"0.0012e3", true, false, "1", "2"},
        {"12.5e-1", true, false, "1", "25"},
        {"007.50e0", true, false, "7", "5"},
        {"0e999999999999", true, false, "", ""},  // zero stays zero
        {"0.5", true, false, "", "5"},            // no exponent: a plain decimal
        {"e5", false, false, "", ""},
        {"1e", false, false, "", ""},
        {"1e+", false, false, "", ""},
        {"1e2.5", false, false, "", ""},
        {"1e2e3", false, false, "", ""},
        {"1E2e3", false, false, "", ""},
        {"1e 3", false, false, "", ""},
        {"0x1p-3", false, false, "", ""},
        {"inf", false, false, "", ""},
        {"1,5e3", false, false, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<DecimalNumber> number = read_scientific_decimal(c.text);
        ASSERT_EQ(number.has_value(), c.number) << c.text;
        if (number) {
            EXPECT_EQ(number->negative, c.negative) << c.text;
            EXPECT_EQ(number->whole, c.whole) << c.text;
            EXPECT_EQ(number->fraction, c.fraction) << c.text;
        }
    }
    // Far exponents are held at the reach: the order against any bound and the nearest double
    // stay, and the digits held stay few.
    const DecimalNumber tiny = *read_scientific_decimal("-3e-999999999999999");
    EXPECT_TRUE(tiny.negative);
    EXPECT_EQ(tiny.fraction, std::string(scientific_reach, '0') + "3");
    EXPECT_EQ(nearest_double(tiny), 0.0);
    EXPECT_LT(compare(tiny, *read_decimal("0")), 0);
    EXPECT_GT(compare(tiny, *read_decimal("-0.000000000000000000000000000001")), 0);
    const DecimalNumber huge = *read_scientific_decimal("7e999999999");
    EXPECT_EQ(huge.whole, "7" + reach_zeros);
    EXPECT_GT(compare(huge, *read_decimal("3")), 0);
    EXPECT_THROW(nearest_double(huge), std::out_of_range);
    EXPECT_EQ(nearest_double(*read_scientific_decimal("1e-12")), 1e-12);
}

}  // namespace
}  // namespace cobweb
