// Counts typed as option values: plain digits only, and WIDTHxHEIGHT.

#include "settings/count_text.h"

#include <gtest/gtest.h>

namespace cobweb {
namespace {

TEST(CountText, PlainDigitsOnly) {
    struct Case {
        const char* text;
        std::int64_t count;  // -1: not a count
    };
    const Case cases[] = {
        {"0010", 10},
        {"0", 0},
        {"1000000", 1'000'000},
        {"1e3", -1},
        {"+5", -1},
        {"-5", -1},
        {"", -1},
        {"10.0", -1},
        {" 1", -1},
        {"\xd9\xa1", -1},  // an Arabic-Indic digit one
        // More digits than any bound: beyond every bound, whatever the digits.
        {"000123456789012345678901", 1'000'000'001},
        {"9999999999", 1'000'000'001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_count(c.text), c.count) << c.text;
    }
}

TEST(CountText, WidthTimesHeight) {
    const std::optional<Dimensions> size = read_dimensions("800x500");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 800);
    EXPECT_EQ(size->height, 500);
    for (const char* text :
         {"800X500", "800x", "x500", "8x8x8", "800", "+800x500", "800 x 500", ""}) {
        EXPECT_FALSE(read_dimensions(text)) << text;
    }
}

}  // namespace
}  // namespace cobweb
