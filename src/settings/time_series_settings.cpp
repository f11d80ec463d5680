/*
 * Reads the two required bar values first, then the optional steps, offset and size through a
 * table of readers. Rate and start go through bar positions, so the request holds the values of
 * those positions. The offset is checked as an exact decimal and then against the start already
 * stored, which is why the bars must be read before it. The first refusal ends the reading, and
 * values stored before it stay in the settings.
 */
#include "settings/time_series_settings.h"

#include "model/plot_state.h"
#include "settings/bar_value.h"
#include "settings/decimal_number.h"
#include "settings/option_value.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

std::optional<std::string> read_bars(const TimeSeriesSettingTexts& texts,
                                     TimeSeriesSettings& settings) {
    // Both options are checked for presence before either value is read, so a bad rate without a
    // start is reported as the missing start.
    if (!texts.rate) {
        return "--time-series needs --rate";
    }
    if (!texts.start) {
        return "--time-series needs --start";
    }
    const BarPosition rate = bar_position(*texts.rate, rate_bar);
    if (!rate.position) {
        return rate.error;
    }
    const BarPosition start = bar_position(*texts.start, start_bar);
    if (!start.position) {
        return start.error;
    }
    // Both positions are known to be good by now, so a refused rate or start changes neither
    // field.
    settings.series.rate = rate_from_position(*rate.position);
    settings.series.start = start_from_position(*start.position);
    return std::nullopt;
}

std::optional<std::string> read_steps(const std::string& text, TimeSeriesSettings& settings) {
    return read_bounded_count("--steps", text, time_series_steps_min, time_series_steps_max,
                              settings.series.steps);
}

// Needs the start read first: the second start must lie where the start bar reaches.
std::optional<std::string> read_offset(const std::string& text, TimeSeriesSettings& settings) {
    const std::optional<DecimalNumber> offset = read_scientific_decimal(text);
    if (!offset) {
        return refusal("--offset", text, "is not a number" + decimal_point_hint(text));
    }
    // The bounds are compared on the decimal as typed: "1.00000000000000001" is refused although
    // its nearest double is 1.
    if (compare(*offset, whole_number(-time_series_offset_max)) < 0 ||
        compare(*offset, whole_number(time_series_offset_max)) > 0) {
        const std::string bound = std::to_string(time_series_offset_max);
        return refusal("--offset", text, "is out of range: -" + bound + " to " + bound);
    }
    const double offset_value = nearest_double(*offset);
    // The sum is formed in doubles, so the bounds below apply to the rounded result. Start 0.5
    // with offset "-0.5" gives 0, which is accepted because both ends are included.
    const double second_start = settings.series.start + offset_value;
    // Written as a negation so that a sum that is not a number would be refused too, since its
    // comparisons are false.
    if (!(second_start >= 0 && second_start <= time_series_start_max)) {
        return refusal("--offset", text,
                       "puts the second start at " + round_trip_text(second_start) +
                           ", outside 0 to " + std::to_string(time_series_start_max));
    }
    settings.series.offset = offset_value;
    return std::nullopt;
}

std::optional<std::string> read_size(const std::string& text, TimeSeriesSettings& settings) {
    // Starts from the current size and is copied back only on success, so width and height change
    // together or not at all.
    PictureSize size{settings.width, settings.height};
    if (std::optional<std::string> error =
            read_bounded_size("--size", text, time_series_size_min, time_series_size_max, size)) {
        return error;
    }
    settings.width = size.width;
    settings.height = size.height;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> read_time_series_settings(const TimeSeriesSettingTexts& texts,
                                                     TimeSeriesSettings& settings) {
    if (std::optional<std::string> error = read_bars(texts, settings)) {
        return error;
    }
    using Reader = std::optional<std::string> (*)(const std::string&, TimeSeriesSettings&);
    // With several bad texts the table's order picks the message: steps, then offset, then size.
    const std::pair<const std::optional<std::string>*, Reader> readers[] = {
        {&texts.steps, read_steps},
        {&texts.offset, read_offset},
        {&texts.size, read_size},
    };
    for (const auto& [text, reader] : readers) {
        if (*text) {
            if (std::optional<std::string> error = reader(**text, settings)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

}  // namespace cobweb
