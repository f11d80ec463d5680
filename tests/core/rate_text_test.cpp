// A rate taken from a column of the orbit diagram, as the windows write it: the digits that
// tell it from the columns beside it, and the textbook's r = 1 + w beside it.
#include "text/rate_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cobweb {
namespace {

const NumberFormat point;
// Each row of the table below keeps a reference to one of these two formats, not a copy, so both
// must outlive the table.
const NumberFormat comma = NumberFormat::with_separator(",");

TEST(RateText, RatesToTheDigitsThatTellColumnsApartWithTheTextbooksRate) {
    struct Case {
        const char* what;
        double w;
        std::vector<double> neighbours;
        const NumberFormat& format;
        const char* shown;
        const char* textbook;
    };
    // The digits grow until the rounded rate differs from its rounded neighbours. In the first row
    // two decimals give 2.25, 2.26 and 2.26, still a tie; three give 2.252, 2.255 and 2.259. For
    // 0.001875 two decimals already differ from the neighbour's 0.01 but would read 0.00, so a
    // third is expected.
    const Case cases[] = {
        {"binary noise left off",
         2.2552921875000003,
         {2.2515421875000003, 2.2590421875000003},
         point,
         "2.255",
         "3.255"},
        {"one neighbour, as the time series knows it",
         2.2552921875000003,
         {2.2553296875000004},
         comma,
         "2,25529",
         "3,25529"},
        {"a neighbour that rounds alike takes a digit more",
         2.25,
         {2.2449, 2.2549},
         point,
         "2.250",
         "3.250"},
        {"the first column has one neighbour", 0, {0.00375}, comma, "0,000", "1,000"},
        {"a small rate never reads as zero", 0.001875, {0.005625}, point, "0.002", "1.002"},
        {"a whole rate", 2, {0.5}, point, "2", "3"},
        {"nines carry", 9.5, {8.5}, point, "10", "11"},
        {"no neighbours: every digit",
         2.2552921875000003,
         {},
         point,
         "2.2552921875000003",
         "3.2552921875000003"},
        {"columns one double apart keep every digit",
         2.5,
         {std::nextafter(2.5, 3.0)},
         point,
         "2.5000000000000000",
         "3.5000000000000000"},
        {"beyond 17 decimals the round-trip text, without r",
         0x1p-80,
         {0x1p-79},
         point,
         "8.271806125530277e-25",
         ""},
    };
    for (const Case& c : cases) {
        const std::string shown = telling_rate_text(c.w, c.neighbours, c.format);
        EXPECT_EQ(shown, c.shown) << c.what;
        // The textbook rate is worked out from the text just shown, not from w, so the two always
        // differ by exactly 1 on screen: 9.5 shows as 10 and gives 11, not 10.5. An exponent text
        // gives an empty string.
        EXPECT_EQ(textbook_rate_text(shown, c.format), c.textbook) << c.what;
    }
}

}  // namespace
}  // namespace cobweb
