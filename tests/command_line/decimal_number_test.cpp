#include "cli/decimal_number.h"

#include <gtest/gtest.h>

#include <QString>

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
        const std::optional<DecimalNumber> number = read_decimal(QString::fromUtf8(c.text));
        ASSERT_EQ(number.has_value(), c.number) << c.text;
        if (number) {
            EXPECT_EQ(number->whole, c.whole) << c.text;
            EXPECT_EQ(number->fraction, c.fraction) << c.text;
        }
    }
    EXPECT_TRUE(read_decimal(u"-007.250")->negative);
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
        const DecimalNumber a = *read_decimal(QString::fromLatin1(c.a));
        const DecimalNumber b = *read_decimal(QString::fromLatin1(c.b));
        EXPECT_EQ(compare(a, b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(compare(b, a), -c.order) << c.b << " vs " << c.a;
    }
}

}  // namespace
}  // namespace cobweb
