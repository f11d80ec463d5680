/*
 * Passes option values as text to bar_position and checks both answers it can give: a position on
 * the bar, or no position and an exact message. One table holds text that falls on a step, the
 * other text that falls between steps, outside the bar's range, or is not a number. Each row names
 * its bar, because the step size and the range differ from bar to bar.
 */
#include "settings/bar_value.h"

#include <gtest/gtest.h>

namespace cobweb {
namespace {

// Each value is read as exact decimal text: no binary rounding may turn a value between two
// steps into one of them, or one step into its neighbour.
TEST(BarValueTest, ExactStepsGiveTheirPositions) {
    struct Case {
        const char* text;
        const BarOption& bar;
        int position;
    };
    // The position is the value counted in steps: rate_bar has 200 to a unit, so 2.9 gives 580,
    // and start_bar has 100, so 0.57 gives 57. In double arithmetic 0.57 * 100 and 0.29 * 100 come
    // out just below 57 and 29, so cutting such a product would lose a step.
    const Case cases[] = {
        {"2.9", rate_bar, 580},      {"2.900000", rate_bar, 580}, {"+2.9", rate_bar, 580},
        {"0", rate_bar, 0},          {"-0.000", rate_bar, 0},     {"3", rate_bar, 600},
        {"3.", rate_bar, 600},       {".005", rate_bar, 1},       {"0.015", rate_bar, 3},
        {"0002.00", start_bar, 200}, {"1", start_bar, 100},       {"0.57", start_bar, 57},
        {"1.1", start_bar, 110},     {"0.29", start_bar, 29},     {"0.01", start_bar, 1},
    };
    for (const Case& c : cases) {
        const BarPosition result = bar_position(c.text, c.bar);
        // ASSERT ends the test before the next line could read an empty optional.
        ASSERT_TRUE(result.position.has_value()) << c.text << ": " << result.error;
        EXPECT_EQ(*result.position, c.position) << c.text;
    }
}

TEST(BarValueTest, OtherValuesSayWhyAndWhichStepsAreNearest) {
    struct Case {
        const char* text;
        const BarOption& bar;
        const char* error;
    };
    // The neighbours come from the step count: 0.575 * 100 = 57.5 lies between steps 57 and 58,
    // hence 0.57 and 0.58. Out of range is reported ahead of between steps, as 3.0000001 shows.
    const Case cases[] = {
        {"2.9013", rate_bar, "--rate 2.9013 is between 2.900 and 2.905"},
        // One digit past a millionth still counts.
        {"2.9000000000000000001", rate_bar,
         "--rate 2.9000000000000000001 is between 2.900 and 2.905"},
        {"2.99999999", rate_bar, "--rate 2.99999999 is between 2.995 and 3.000"},
        {"0.0001", rate_bar, "--rate 0.0001 is between 0.000 and 0.005"},
        {"0.575", start_bar, "--start 0.575 is between 0.57 and 0.58"},
        {"3.0000001", rate_bar, "--rate 3.0000001 is out of range: 0.000 to 3.000"},
        {"3.000000000000000000001", rate_bar,
         "--rate 3.000000000000000000001 is out of range: 0.000 to 3.000"},
        {"123456789012345678901234567890", rate_bar,
         "--rate 123456789012345678901234567890 is out of range: 0.000 to 3.000"},
        {"-0.01", start_bar, "--start -0.01 is out of range: 0.00 to 2.00"},
        {"", rate_bar, "--rate  is not a number"},
        {".", rate_bar, "--rate . is not a number"},
        {"-", rate_bar, "--rate - is not a number"},
        {"1.2.3", rate_bar, "--rate 1.2.3 is not a number"},
        {" 1", rate_bar, "--rate  1 is not a number"},
        {"1e0", rate_bar, "--rate 1e0 is not a number"},
        {"0x1", rate_bar, "--rate 0x1 is not a number"},
        {"\xd9\xa1", rate_bar, "--rate \xd9\xa1 is not a number"},  // an Arabic-Indic one
        {"0,5", start_bar, "--start 0,5 is not a number (write the decimal point as \".\")"},
    };
    for (const Case& c : cases) {
        const BarPosition result = bar_position(c.text, c.bar);
        EXPECT_FALSE(result.position.has_value()) << c.text;
        EXPECT_EQ(result.error, c.error);
    }
}

}  // namespace
}  // namespace cobweb
