/*
 * Turns the texts of the time series' options into numbers in a TimeSeriesCommand, or returns the
 * message for the first one refused. The bars come first because both are required and the offset
 * is checked against the start they set. Each reader stores its values only after its own checks,
 * but a later refusal leaves the earlier values in the command, so it is usable only when nothing
 * is returned.
 */
#include "cli/time_series_options.h"

#include <string>

#include "cli/bar_value.h"
#include "cli/count_text.h"
#include "cli/decimal_number.h"
#include "model/plot_state.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// Joined with + rather than arg, so a "%1" typed by the user stays plain text.
QString refusal(const char* option, const QString& text, const QString& why) {
    return QString::fromLatin1(option) + u' ' + text + u' ' + why;
}

QString shortest_text(double value) {
    return QString::fromStdString(round_trip_text(value));
}

// Gives an int bound the type that compare takes.
DecimalNumber whole_number(int value) {
    return *read_decimal(QString::number(value));
}

// A null text means the option was not given; an empty one goes on to bar_position.
std::optional<QString> read_bars(const TimeSeriesSettingTexts& texts, TimeSeriesCommand& command) {
    if (texts.rate.isNull()) {
        return QStringLiteral("--time-series needs --rate");
    }
    if (texts.start.isNull()) {
        return QStringLiteral("--time-series needs --start");
    }
    const BarPosition rate = bar_position(texts.rate, rate_bar);
    if (!rate.position) {
        return rate.error;
    }
    const BarPosition start = bar_position(texts.start, start_bar);
    if (!start.position) {
        return start.error;
    }
    // The value is taken from the bar's position, not from the typed text, so it equals what the
    // plot run computes for that position.
    command.series.rate = rate_from_position(*rate.position);
    command.series.start = start_from_position(*start.position);
    return std::nullopt;
}

std::optional<QString> read_steps(const QString& text, TimeSeriesCommand& command) {
    const std::int64_t steps = read_count(text);
    // A negative result is how read_count reports text it cannot read.
    if (steps < 0) {
        return refusal("--steps", text, QStringLiteral("is not a whole number"));
    }
    if (steps < time_series_steps_min || steps > time_series_steps_max) {
        return refusal("--steps", text,
                       QStringLiteral("is out of range: %1 to %2")
                           .arg(time_series_steps_min)
                           .arg(time_series_steps_max));
    }
    command.series.steps = steps;
    return std::nullopt;
}

// Needs the start read first: the second start must lie where the start bar reaches.
std::optional<QString> read_offset(const QString& text, TimeSeriesCommand& command) {
    const std::optional<DecimalNumber> offset = read_scientific_decimal(text);
    if (!offset) {
        return refusal("--offset", text,
                       QStringLiteral("is not a number") + decimal_point_hint(text));
    }
    // Compared before rounding: with a bound of 1, a text a hair above 1 would round to 1.0 and
    // pass.
    if (compare(*offset, whole_number(-time_series_offset_max)) < 0 ||
        compare(*offset, whole_number(time_series_offset_max)) > 0) {
        return refusal("--offset", text,
                       QStringLiteral("is out of range: -%1 to %1").arg(time_series_offset_max));
    }
    const double offset_value = nearest_double(*offset);
    const double second_start = command.series.start + offset_value;
    // Both ends are allowed. Start 0.5 with offset -0.5 gives 0 and passes; -0.6 falls below 0 and
    // is refused. The negated form also refuses a NaN.
    if (!(second_start >= 0 && second_start <= time_series_start_max)) {
        return refusal("--offset", text,
                       QStringLiteral("puts the second start at %1, outside 0 to %2")
                           .arg(shortest_text(second_start))
                           .arg(time_series_start_max));
    }
    command.series.offset = offset_value;
    return std::nullopt;
}

std::optional<QString> read_size(const QString& text, TimeSeriesCommand& command) {
    const std::optional<Dimensions> size = read_dimensions(text);
    if (!size) {
        return refusal("--size", text, QStringLiteral("is not WIDTHxHEIGHT in pixels"));
    }
    // Both sides are checked as 64-bit numbers before either is narrowed to int and stored.
    for (const std::int64_t pixels : {size->width, size->height}) {
        if (pixels < time_series_size_min || pixels > time_series_size_max) {
            return refusal("--size", text,
                           QStringLiteral("is out of range: %1 to %2 pixels each way")
                               .arg(time_series_size_min)
                               .arg(time_series_size_max));
        }
    }
    command.width = static_cast<int>(size->width);
    command.height = static_cast<int>(size->height);
    return std::nullopt;
}

}  // namespace

std::optional<QString> read_time_series_settings(const TimeSeriesSettingTexts& texts,
                                                 TimeSeriesCommand& command) {
    if (std::optional<QString> error = read_bars(texts, command)) {
        return error;
    }
    using Reader = std::optional<QString> (*)(const QString&, TimeSeriesCommand&);
    // Run in this order, so of several bad texts the steps are reported first, then the offset,
    // then the size.
    const std::pair<const QString*, Reader> readers[] = {
        {&texts.steps, read_steps},
        {&texts.offset, read_offset},
        {&texts.size, read_size},
    };
    for (const auto& [text, reader] : readers) {
        // An option not given is skipped, and its field in the command keeps the value it came
        // with.
        if (!text->isNull()) {
            if (std::optional<QString> error = reader(*text, command)) {
                return error;
            }
        }
    }
    return std::nullopt;
}

}  // namespace cobweb
