/*
 * Turns pairs of option name and text into the settings of one view, or into the first refusal's
 * message. Checks on the option list as a whole come first; then the view's own reader gets the
 * texts picked out by name. Each reading fills a freshly built settings object, so options not
 * given keep its defaults. A refusal drops that object, and values read before it do not reach the
 * caller.
 */
#include "settings/view_settings.h"

#include <algorithm>
#include <array>

namespace cobweb {
namespace {

// The options a view reads; the file options and the views' own are the command line's alone.
constexpr std::array<std::string_view, 8> setting_names{"rate",  "start", "iterate", "rates",
                                                        "steps", "size",  "offset",  "depth"};

// As the command line refuses options it does not know: "Unknown option 'x'." for one,
// "Unknown options: x, y." for more.
std::optional<std::string> unknown_options(const std::vector<OptionText>& options) {
    // Keeps the order given and any repeats, so an unknown "x" given twice is listed as "x, x".
    std::vector<std::string> unknown;
    for (const OptionText& option : options) {
        // The list has to hold every name that read_settings_of asks for: a name missing from it
        // is refused here before a reader sees its text.
        if (std::find(setting_names.begin(), setting_names.end(), option.name) ==
            setting_names.end()) {
            unknown.push_back(option.name);
        }
    }
    if (unknown.empty()) {
        return std::nullopt;
    }
    if (unknown.size() == 1) {
        return "Unknown option '" + unknown.front() + "'.";
    }
    std::string names = unknown.front();
    for (std::size_t i = 1; i < unknown.size(); ++i) {
        names += ", " + unknown[i];
    }
    return "Unknown options: " + names + ".";
}

SettingsReading refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The settings come in by reference, not by value. The caller passes the reader's call and the
// settings it fills as two arguments of one call, whose order of evaluation is not fixed; the copy
// into the result is made only in the body, after the reader has run.
template <typename Settings>
SettingsReading read(const std::optional<std::string>& error, Settings&& settings) {
    return error ? refused(*error) : SettingsReading{std::forward<Settings>(settings), {}};
}

SettingsReading read_settings_of(View view, const std::vector<OptionText>& options) {
    const auto value = [&options](std::string_view name) { return option_value(options, name); };
    switch (view) {
        case View::orbit_diagram: {
            OrbitDiagramSettings settings;
            const OrbitSettingTexts texts{value("rates"), value("start"), value("steps"),
                                          value("size")};
            return read(read_orbit_settings(texts, settings), settings);
        }
        case View::time_series: {
            TimeSeriesSettings settings;
            const TimeSeriesSettingTexts texts{value("rate"), value("start"), value("steps"),
                                               value("offset"), value("size")};
            return read(read_time_series_settings(texts, settings), settings);
        }
        case View::cascade: {
            CascadeSettings settings;
            const std::optional<std::string> depth = value("depth");
            // Without a depth there is nothing to refuse, so the empty optional stands for success
            // and the defaults are returned.
            return read(depth ? read_cascade_depth(*depth, settings) : std::nullopt, settings);
        }
        // The plot is read after the switch, so a view value that matches no case also ends there
        // with a return.
        case View::plot:
            break;
    }
    PlotSettings settings;
    const PlotSettingTexts texts{value("rate"), value("start"), value("iterate")};
    return read(read_plot_settings(texts, settings), settings);
}

}  // namespace

std::optional<View> view_named(std::string_view name) {
    constexpr std::pair<std::string_view, View> views[] = {
        {"plot", View::plot},
        {"orbit-diagram", View::orbit_diagram},
        {"time-series", View::time_series},
        {"cascade", View::cascade},
    };
    for (const auto& [view_name, view] : views) {
        if (view_name == name) {
            return view;
        }
    }
    return std::nullopt;
}

SettingsReading read_view_settings(View view, const std::vector<OptionText>& options) {
    // All three checks are evaluated before the loop starts; the order of the list decides which
    // message wins. An unknown name is therefore reported ahead of a misused or misplaced option.
    for (const auto& check :
         {unknown_options(options), misused_option(options), misplaced_option(view, options)}) {
        if (check) {
            return refused(*check);
        }
    }
    return read_settings_of(view, options);
}

}  // namespace cobweb
