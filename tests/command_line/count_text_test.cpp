// Counts typed on the command line: plain digits only, and WIDTHxHEIGHT.

#include "cli/count_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace cobweb {
namespace {

TEST(CountText, PlainDigitsOnly) {
    struct Case {
        const char16_t* text;
        std::int64_t count;  // -1: not a count
    };
    const Case cases[] = {
        {u"0010", 10},
        {u"0", 0},
        {u"1000000", 1'000'000},
        {u"1e3", -1},
        {u"+5", -1},
        {u"-5", -1},
        {u"", -1},
        {u"10.0", -1},
        {u" 1", -1},
        {u"\u0661", -1},  // an Arabic-Indic digit one
        // More digits than any bound: beyond every bound, whatever the digits.
        {u"000123456789012345678901", 1'000'000'001},
        {u"9999999999", 1'000'000'001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_count(QStringView(c.text)), c.count)
            << QStringView(c.text).toString().toStdString();
    }
}

TEST(CountText, WidthTimesHeight) {
    const std::optional<Dimensions> size = read_dimensions(u"800x500");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 800);
    EXPECT_EQ(size->height, 500);
    for (const char16_t* text :
         {u"800X500", u"800x", u"x500", u"8x8x8", u"800", u"+800x500", u"800 x 500", u""}) {
        EXPECT_FALSE(read_dimensions(QStringView(text)))
            << QStringView(text).toString().toStdString();
    }
}

}  // namespace
}  // namespace cobweb
