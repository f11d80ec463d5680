// The page's reader of option names and values: the examples its header gives, the order in
// which it refuses, and the names it knows.

#include "settings/view_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cobweb {
namespace {

// Feeds option names and values, written without their dashes, to read_view_settings and compares
// the settings or the refusal text with exact expectations. Two helpers stand between the tests
// and the reader: error_of hands back the message and settings_of the settings of one view's type.
// Both use checks that record a failure and carry on, so one wrong answer does not hide the later
// ones. The tests share no state and can run in any order.
std::string error_of(View view, const std::vector<OptionText>& options) {
    const SettingsReading reading = read_view_settings(view, options);
    // A reading holds either settings or a message: both at once, or neither, fails here,
    // whichever of the two the caller expected.
    EXPECT_EQ(reading.settings.has_value(), reading.error.empty()) << reading.error;
    return reading.error;
}

// Settings must be one of the types the reading can hold and be default-constructible, since a
// default value is returned after a failure.
template <typename Settings>
Settings settings_of(View view, const std::vector<OptionText>& options) {
    const SettingsReading reading = read_view_settings(view, options);
    EXPECT_TRUE(reading.error.empty()) << reading.error;
    // The empty case is tested first because the right-hand side dereferences the optional.
    // Without this guard std::get would throw on another view's settings and end the calling test
    // early.
    if (!reading.settings || !std::holds_alternative<Settings>(*reading.settings)) {
        ADD_FAILURE() << "not the view's settings";
        return {};
    }
    return std::get<Settings>(*reading.settings);
}

TEST(ViewSettings, TheHeadersExamples) {
    const auto plot = settings_of<PlotSettings>(View::plot, {{"rate", "2.9"}, {"start", "0.5"}});
    // The bar counts positions, not values: neighbours 2.900 and 2.905 are 0.005 apart, so 2.9 is
    // 2.9 / 0.005 = 580. The start's step is 0.01, which makes 0.5 position 50.
    EXPECT_EQ(plot.rate_position, 580);
    EXPECT_EQ(plot.start_position, 50);
    EXPECT_FALSE(plot.iterations);

    const auto curve = settings_of<PlotSettings>(View::plot, {{"rate", "2.9"}, {"iterate", "4"}});
    EXPECT_EQ(curve.rate_position, 580);
    // A start that was not given stays empty; no default takes its place.
    EXPECT_FALSE(curve.start_position);
    EXPECT_EQ(curve.iterations, 4);

    const auto diagram = settings_of<OrbitDiagramSettings>(
        View::orbit_diagram,
        {{"rates", "2.6:3"}, {"start", "0.5"}, {"steps", "1500"}, {"size", "800x500"}});
    // EXPECT_EQ compares doubles exactly, so the text must be read to the very double the compiler
    // makes of the literal.
    EXPECT_EQ(diagram.diagram.rate_low, 2.6);
    EXPECT_EQ(diagram.diagram.rate_high, 3.0);
    EXPECT_EQ(diagram.diagram.start, 0.5);
    EXPECT_EQ(diagram.diagram.steps, 1500);
    // The two halves of "800x500" part here: the width becomes the diagram's columns, the height
    // stays beside the diagram.
    EXPECT_EQ(diagram.diagram.columns, 800);
    EXPECT_EQ(diagram.height, 500);

    const auto series = settings_of<TimeSeriesSettings>(
        View::time_series,
        {{"rate", "2.9"}, {"start", "0.5"}, {"offset", "1e-12"}, {"steps", "100"}});
    EXPECT_EQ(series.series.rate, 2.9);
    EXPECT_EQ(series.series.start, 0.5);
    EXPECT_EQ(series.series.steps, 100);
    // The hexadecimal literal fixes every bit of the double nearest to 1e-12; a result one unit
    // off in the last place fails.
    EXPECT_EQ(series.series.offset, 0x1.19799812dea11p-40);
    EXPECT_EQ(series.width, time_series_default_width);
    EXPECT_EQ(series.height, time_series_default_height);

    EXPECT_EQ(settings_of<CascadeSettings>(View::cascade, {}).depth, cascade_depth_default);
    // 2.9013 would be position 580.26, and the reader refuses it instead of rounding to 580.
    EXPECT_EQ(error_of(View::plot, {{"rate", "2.9013"}}),
              "--rate 2.9013 is between 2.900 and 2.905");
    EXPECT_EQ(error_of(View::orbit_diagram, {{"rate", "2.9"}}),
              "--rate does not go with --orbit-diagram");
    EXPECT_EQ(error_of(View::cascade, {{"depth", "15"}}), "--depth 15 is out of range: 1 to 14");
}

// The first refusal is the command line's: names it does not know, then an option given twice
// or empty (in the order the help lists the options, not the order given), then an option of
// another view, then the values in the view's order.
TEST(ViewSettings, RefusesInTheCommandLinesOrder) {
    struct Case {
        const char* what;
        View view;
        // A vector keeps repeated names and their order, both of which the cases depend on; a map
        // would lose them.
        std::vector<OptionText> options;
        const char* error;
    };
    // Where a case holds two faults, the expected text shows which check comes first: "--start
    // needs a value" wins although the doubled steps are given earlier. In the offset case the
    // message carries the sum, 0.5 - 0.75 = -0.25.
    const Case cases[] = {
        {"an unknown name before a bad value",
         View::plot,
         {{"rate", "x"}, {"colour", "red"}},
         "Unknown option 'colour'."},
        {"two unknown names",
         View::plot,
         {{"a", "1"}, {"rate", "2.9"}, {"b", "2"}},
         "Unknown options: a, b."},
        {"a file option is no setting",
         View::plot,
         {{"rate", "2.9"}, {"picture", "a.png"}},
         "Unknown option 'picture'."},
        {"the dashes belong to the command line",
         View::plot,
         {{"--rate", "2.9"}},
         "Unknown option '--rate'."},
        {"given twice, before a misplaced option",
         View::plot,
         {{"depth", "3"}, {"rate", "2.9"}, {"rate", "2.9"}},
         "--rate is given more than once"},
        {"the help's order decides, not the order given",
         View::orbit_diagram,
         {{"steps", "5"}, {"steps", "6"}, {"start", ""}},
         "--start needs a value"},
        {"another view's option before a bad value",
         View::time_series,
         {{"rate", "9"}, {"start", "0.5"}, {"rates", "1:2"}},
         "--rates does not go with --time-series"},
        {"the cascade takes only its depth",
         View::cascade,
         {{"depth", "99"}, {"steps", "1"}},
         "--steps does not go with --cascade"},
        {"the depth needs the cascade",
         View::time_series,
         {{"depth", "3"}},
         "--depth needs --cascade"},
        {"the offset needs the time series",
         View::orbit_diagram,
         {{"offset", "0.1"}},
         "--offset needs --time-series"},
        {"the plot has no steps",
         View::plot,
         {{"rate", "2.9"}, {"size", "20x20"}},
         "--size needs --orbit-diagram or --time-series"},
        {"the plot needs a rate", View::plot, {{"start", "0.5"}}, "--start needs --rate"},
        {"nothing at all", View::plot, {}, "--rate is missing"},
        {"the time series needs its start",
         View::time_series,
         {{"rate", "2.9"}},
         "--time-series needs --start"},
        {"values in the view's order",
         View::orbit_diagram,
         {{"size", "1x1"}, {"rates", "2:1"}},
         "--rates 2:1 needs A < B"},
        {"a bar value beside an iterate curve",
         View::plot,
         {{"iterate", "1"}, {"rate", "2.9"}, {"start", "0.575"}},
         "--start 0.575 is between 0.57 and 0.58"},
        {"the iterate curve's bounds",
         View::plot,
         {{"rate", "2.9"}, {"iterate", "1"}},
         "--iterate 1 is out of range: 2 to 8"},
        {"the second start beyond the bar",
         View::time_series,
         {{"rate", "2.9"}, {"start", "0.5"}, {"offset", "-0.75"}},
         "--offset -0.75 puts the second start at -0.25, outside 0 to 2"},
        {"the diagram's own start",
         View::orbit_diagram,
         {{"start", "2.5"}},
         "--start 2.5 is out of range: 0 to 2"},
    };
    for (const Case& c : cases) {
        // The label tells which row failed, as all rows share this line.
        EXPECT_EQ(error_of(c.view, c.options), c.error) << c.what;
    }
}

TEST(ViewSettings, ViewsByTheirOptionsNames) {
    EXPECT_EQ(view_named("plot"), View::plot);
    EXPECT_EQ(view_named("orbit-diagram"), View::orbit_diagram);
    EXPECT_EQ(view_named("time-series"), View::time_series);
    EXPECT_EQ(view_named("cascade"), View::cascade);
    // Near misses in case, separator, leading dashes and trailing space: a name must match
    // exactly, with nothing trimmed or folded.
    for (const char* name : {"", "Orbit", "orbit_diagram", "--cascade", "plot "}) {
        EXPECT_FALSE(view_named(name)) << name;
    }
}

}  // namespace
}  // namespace cobweb
