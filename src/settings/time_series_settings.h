#pragma once
// The time series' settings as typed for its options, read into a request.

#include <optional>
#include <string>

#include "time_series/time_series.h"

namespace cobweb {

struct TimeSeriesSettings {
    TimeSeriesRequest series;  // rate and start from the bars' positions, steps and offset
    int width = time_series_default_width;
    int height = time_series_default_height;
};

// The texts given for the settings; none stands for an option not given.
struct TimeSeriesSettingTexts {
    std::optional<std::string> rate;    // "W", a rate bar value
    std::optional<std::string> start;   // "X0", a start bar value
    std::optional<std::string> steps;   // "N"
    std::optional<std::string> offset;  // "D"
    std::optional<std::string> size;    // "WxH"
};

// Reads the given settings into `settings`, keeping its defaults for those not given, and
// returns why a text is refused, naming the option and the text. Rate and start must be
// given, as values their bars show; the offset is a decimal with an optional exponent whose
// exact value lies within -1 .. 1, read as the nearest double D, and the second start, the
// double sum x0 + D, must lie within 0 .. 2. Example: start "0.5" with offset "1e-12" gives
// offset 0x1.19799812dea11p-40 and the second start 0.500000000001; start "0.5" with offset
// "-0.75" gives "--offset -0.75 puts the second start at -0.25, outside 0 to 2".
std::optional<std::string> read_time_series_settings(const TimeSeriesSettingTexts& texts,
                                                     TimeSeriesSettings& settings);

}  // namespace cobweb
