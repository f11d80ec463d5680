#pragma once
// The graph's and the cobweb's settings as typed for their options: the bars' values and the
// iterate curve, read into a request.

#include <optional>
#include <string>

namespace cobweb {

struct PlotSettings {
    int rate_position = 0;
    std::optional<int> start_position;
    // The iterate curve f^K drawn over the graph; none when not given.
    std::optional<int> iterations;
};

// The texts given for the settings; none stands for an option not given.
struct PlotSettingTexts {
    std::optional<std::string> rate;     // "W", a rate bar value
    std::optional<std::string> start;    // "X0", a start bar value
    std::optional<std::string> iterate;  // "K"
};

// Why the options given cannot make a plot, before any value is read: no rate, or a start
// without one. Example: only a start gives "--start needs --rate"; nothing gives
// "--rate is missing".
std::optional<std::string> missing_plot_option(const PlotSettingTexts& texts);

// Reads the rate and the start into `settings` as positions of their bars, or returns why a
// text is refused. Needs the rate given. Example: rate "2.9" gives position 580; "2.9013" gives
// "--rate 2.9013 is between 2.900 and 2.905".
std::optional<std::string> read_plot_bars(const PlotSettingTexts& texts, PlotSettings& settings);

// Reads the iterate curve's K into `settings` when it is given, or returns why it is refused.
// Example: "4" gives 4; "9" gives "--iterate 9 is out of range: 2 to 8".
std::optional<std::string> read_plot_iterate(const PlotSettingTexts& texts, PlotSettings& settings);

// The three above in their order, for a plot that writes no file.
std::optional<std::string> read_plot_settings(const PlotSettingTexts& texts,
                                              PlotSettings& settings);

}  // namespace cobweb
