// What the settings' readers share: counts and sizes against their bounds, a bar position's
// text, and which view a list of options asks for. The examples of their headers.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/bar_value.h"
#include "settings/option_rules.h"
#include "settings/option_value.h"

namespace cobweb {
namespace {

// Text that is no whole number and a number outside the bounds get different messages. Twenty
// nines do not fit in 64 bits but are still digits, so they must be reported as out of range.
// Leading zeros are accepted.
TEST(OptionValue, CountsWithinTheirBounds) {
    struct Case {
        const char* text;
        std::int64_t count;  // -1: refused
        const char* error;
    };
    const Case cases[] = {
        {"1500", 1500, ""},
        {"0001", 1, ""},
        {"1000000", 1'000'000, ""},
        {"1.5", -1, "--steps 1.5 is not a whole number"},
        {"", -1, "--steps  is not a whole number"},
        {"0", -1, "--steps 0 is out of range: 1 to 1000000"},
        {"1000001", -1, "--steps 1000001 is out of range: 1 to 1000000"},
        {"99999999999999999999", -1, "--steps 99999999999999999999 is out of range: 1 to 1000000"},
    };
    for (const Case& c : cases) {
        // Starts at -1, which lies outside the bounds, so a count written despite a refusal would
        // show.
        std::int64_t count = -1;
        const std::optional<std::string> error =
            read_bounded_count("--steps", c.text, 1, 1'000'000, count);
        // No error comes back as an empty optional, which value_or turns into the empty text of
        // the accepted rows.
        EXPECT_EQ(error.value_or(""), c.error) << c.text;
        EXPECT_EQ(count, c.count) << c.text;  // a refused text leaves the count as it was
    }
}

// Both bounds are inclusive and apply to each side: 16x8000 passes, 8x500 fails by its width and
// 500x8001 by its height.
TEST(OptionValue, SizesWithinTheirBounds) {
    struct Case {
        const char* text;
        PictureSize size;  // {0, 0}: refused, left as it was
        const char* error;
    };
    const Case cases[] = {
        {"800x500", {800, 500}, ""},
        {"16x8000", {16, 8000}, ""},
        {"800", {0, 0}, "--size 800 is not WIDTHxHEIGHT in pixels"},
        {"8x500", {0, 0}, "--size 8x500 is out of range: 16 to 8000 pixels each way"},
        {"500x8001", {0, 0}, "--size 500x8001 is out of range: 16 to 8000 pixels each way"},
    };
    for (const Case& c : cases) {
        PictureSize size{0, 0};
        const std::optional<std::string> error =
            read_bounded_size("--size", c.text, 16, 8000, size);
        EXPECT_EQ(error.value_or(""), c.error) << c.text;
        EXPECT_EQ(size.width, c.size.width) << c.text;
        EXPECT_EQ(size.height, c.size.height) << c.text;
    }
}

// The text is the position times the bar's step, with trailing zeros kept: 580 steps of 0.005 are
// 2.900, and 50 steps of 0.01 are 0.50.
TEST(OptionValue, BarValuesWithTheBarsDecimals) {
    EXPECT_EQ(bar_value_text(rate_bar_scale, 580), "2.900");
    EXPECT_EQ(bar_value_text(rate_bar_scale, 1), "0.005");
    EXPECT_EQ(bar_value_text(rate_bar_scale, 600), "3.000");
    EXPECT_EQ(bar_value_text(start_bar_scale, 50), "0.50");
    EXPECT_EQ(bar_value_text(start_bar_scale, 0), "0.00");
}

// A list may hold orbit-diagram beside cascade or time-series, and then the other view is
// expected. With no option that names a view, as with rate and steps, the result is the plot.
TEST(OptionRules, TheViewAskedFor) {
    // Builds options from names alone; the value x is filler, since these checks turn on the
    // names.
    const auto given = [](std::vector<const char*> names) {
        std::vector<OptionText> options;
        for (const char* name : names) {
            options.push_back({name, "x"});
        }
        return options;
    };
    EXPECT_EQ(view_of(given({"orbit-diagram", "cascade"})), View::cascade);
    EXPECT_EQ(view_of(given({"orbit-diagram", "time-series"})), View::time_series);
    EXPECT_EQ(view_of(given({"rates", "orbit-diagram"})), View::orbit_diagram);
    EXPECT_EQ(view_of(given({"rate", "steps"})), View::plot);
    // The first of two equal names supplies the value. An absent name gives nullopt, which stays
    // distinct from an option given with empty text.
    EXPECT_EQ(option_value({{"rate", "1"}, {"rate", "2"}}, "rate"), "1");
    EXPECT_EQ(option_value({{"rate", "1"}}, "start"), std::nullopt);
    // A switch has no value to miss.
    EXPECT_EQ(misused_option({{"cascade", ""}}), std::nullopt);
    // Repeating a switch is an error even though it carries no value that could conflict.
    EXPECT_EQ(misused_option({{"cascade", ""}, {"cascade", ""}}),
              "--cascade is given more than once");
}

}  // namespace
}  // namespace cobweb
