// The page reads its link's options through settings/view_settings.h; the command line reads
// the same options through its own parser around the same readers. For the same options both
// must take the same values or refuse with the same message.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cli/command_line_options.h"
#include "refusal_text.h"
#include "settings/view_settings.h"

namespace cobweb {
namespace {

// The view's own option with the files the command line needs for it, which the page leaves
// out.
QStringList view_arguments(View view) {
    switch (view) {
        case View::orbit_diagram:
            return {"--orbit-diagram", "o.png"};
        case View::time_series:
            return {"--time-series", "s.png"};
        case View::cascade:
            return {"--cascade"};
        case View::plot:
            break;
    }
    return {"--picture", "p.png"};
}

QStringList command_line(View view, const std::vector<OptionText>& options) {
    QStringList arguments{"cobweb"};
    arguments += view_arguments(view);
    for (const OptionText& option : options) {
        arguments +=
            {QString::fromStdString("--" + option.name), QString::fromStdString(option.value)};
    }
    return arguments;
}

std::string bits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// The settings as text, field by field, doubles by their bits.
std::string described(const PlotSettings& s) {
    return "plot " + std::to_string(s.rate_position) + " " +
           std::to_string(s.start_position.value_or(-1)) + " " +
           std::to_string(s.iterations.value_or(-1));
}
std::string described(const OrbitDiagramSettings& s) {
    return "orbit " + bits(s.diagram.rate_low) + " " + bits(s.diagram.rate_high) + " " +
           bits(s.diagram.start) + " " + std::to_string(s.diagram.steps) + " " +
           std::to_string(s.diagram.columns) + "x" + std::to_string(s.height);
}
std::string described(const TimeSeriesSettings& s) {
    return "series " + bits(s.series.rate) + " " + bits(s.series.start) + " " +
           std::to_string(s.series.steps) + " " + bits(s.series.offset) + " " +
           std::to_string(s.width) + "x" + std::to_string(s.height);
}
std::string described(const CascadeSettings& s) {
    return "cascade " + std::to_string(s.depth);
}

std::string page_answer(View view, const std::vector<OptionText>& options) {
    const SettingsReading reading = read_view_settings(view, options);
    if (!reading.settings) {
        return "refused: " + reading.error;
    }
    return std::visit([](const auto& settings) { return described(settings); }, *reading.settings);
}

std::string command_line_answer(const ParsedArguments& parsed) {
    if (std::holds_alternative<Refusal>(parsed)) {
        return "refused: " + refusal_text(parsed);
    }
    if (const auto* plot = std::get_if<PlotRequest>(&parsed)) {
        return described(static_cast<const PlotSettings&>(*plot));
    }
    if (const auto* orbit = std::get_if<OrbitDiagramRequest>(&parsed)) {
        return described(static_cast<const OrbitDiagramSettings&>(*orbit));
    }
    if (const auto* series = std::get_if<TimeSeriesCommand>(&parsed)) {
        return described(static_cast<const TimeSeriesSettings&>(*series));
    }
    if (const auto* cascade = std::get_if<CascadeRequest>(&parsed)) {
        return described(static_cast<const CascadeSettings&>(*cascade));
    }
    return "neither settings nor a refusal";
}

// Values near every rule: bar steps and between them, bounds and one past, other forms of
// numbers, sizes and ranges, a comma, nothing.
const char* const values[] = {
    "2.9",   "2.9013", "0.5",     "0.575", "3",       "3.5",     "-0",      "2,9",
    "1e-12", "-0.75",  "1.5",     "0",     "1",       "2",       "4",       "9",
    "12",    "15",     "0014",    "1500",  "1000001", "800x500", "16x8000", "8x8",
    "2:1",   "2.6:3",  "0:0.001", "1:1:2", "",        "abc",     "%1",      "\xc3\xa9",
};
const char* const names[] = {"rate",  "start", "iterate", "rates",
                             "steps", "size",  "offset",  "depth"};

TEST(PageSettings, ReadsAsTheCommandLineForTheSameOptions) {
    const std::uint32_t seed = std::random_device{}();
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    const View views[] = {View::plot, View::orbit_diagram, View::time_series, View::cascade};
    const auto pick = [&random](auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
    };
    int accepted = 0;
    for (int run = 0; run < 4000; ++run) {
        const View view = pick(views);
        std::vector<OptionText> options;
        const int count = std::uniform_int_distribution<int>(0, 4)(random);
        // The options each view needs, most of the time, so that values are reached.
        if (view == View::plot || view == View::time_series) {
            options.push_back({"rate", "2.9"});
            if (view == View::time_series) {
                options.push_back({"start", "0.5"});
            }
        }
        for (int i = 0; i < count; ++i) {
            options.push_back({pick(names), pick(values)});
        }
        const std::string page = page_answer(view, options);
        const std::string command =
            command_line_answer(parse_arguments(command_line(view, options)));
        ASSERT_EQ(page, command) << "seed " << seed << ": "
                                 << command_line(view, options).join(u' ').toStdString();
        accepted += page.starts_with("refused") ? 0 : 1;
    }
    // Both roads were taken: the comparison covers accepted settings as well as refusals.
    EXPECT_GT(accepted, 100) << "seed " << seed;
}

}  // namespace
}  // namespace cobweb
