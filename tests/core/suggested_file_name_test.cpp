// The names offered when saving, by the desktop and the page alike: one form for every kind of
// file, the numbers always with "." and exactly as far as they need.

#include "settings/suggested_file_name.h"

#include <gtest/gtest.h>

namespace cobweb {
namespace {

TEST(SuggestedFileName, EveryKindOfFile) {
    struct Case {
        const char* shows;
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"the bars' positions with their own decimals", suggested_picture_name(580, 50),
         "cobweb-w2.900-x0.50.png"},
        {"the bars at their ends", suggested_history_name(600, 200), "cobweb-w3.000-x2.00.txt"},
        {"the bars at zero", suggested_picture_name(0, 0), "cobweb-w0.000-x0.00.png"},
        {"diagram rates as short as they read back", suggested_diagram_name(2.8, 3, 50, "png"),
         "orbit-diagram-w2.8-3-x0.50.png"},
        {"diagram rates that need every digit or the exponent",
         suggested_diagram_name(0.1 + 0.2, 1e-5, 1, "csv"),
         "orbit-diagram-w0.30000000000000004-1e-05-x0.01.csv"},
        {"a time series with a second start", suggested_series_name({2.9, 0.5, 100, 1e-12}, "png"),
         "time-series-w2.9-x0.5-n100-d1e-12.png"},
        {"a time series without: no offset in the name",
         suggested_series_name({3, 0.01, 1000000, 0}, "csv"), "time-series-w3-x0.01-n1000000.csv"},
        {"a negative offset keeps its sign", suggested_series_name({2, 1.5, 5, -0.25}, "png"),
         "time-series-w2-x1.5-n5-d-0.25.png"},
        {"the cascade's table", suggested_cascade_table_name(14), "cascade-depth-14.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.expected) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
