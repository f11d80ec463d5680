#pragma once
// The time series' settings as typed on the command line, read into a request.

#include <QString>
#include <optional>

#include "time_series/time_series.h"

namespace cobweb {

struct TimeSeriesCommand {
    TimeSeriesRequest series;  // rate and start from the bars' positions, steps and offset
    int width = time_series_default_width;
    int height = time_series_default_height;
    QString picture_path;
    QString table_path;  // empty: no table; "-": standard output
};

// The texts given for the settings; a null string stands for an option not given.
struct TimeSeriesSettingTexts {
    QString rate;    // "W", a rate bar value
    QString start;   // "X0", a start bar value
    QString steps;   // "N"
    QString offset;  // "D"
    QString size;    // "WxH"
};

// Reads the given settings into `command`, keeping its defaults for those not given, and
// returns why a text is refused, naming the option and the text. Rate and start must be
// given, as values their bars show; the offset is a decimal with an optional exponent whose
// exact value lies within -1 .. 1, read as the nearest double D, and the second start, the
// double sum x0 + D, must lie within 0 .. 2. Example: start "0.5" with offset "1e-12" gives
// offset 0x1.19799812dea11p-40 and the second start 0.500000000001.
std::optional<QString> read_time_series_settings(const TimeSeriesSettingTexts& texts,
                                                 TimeSeriesCommand& command);

}  // namespace cobweb
