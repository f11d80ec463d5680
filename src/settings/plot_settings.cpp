/*
 * Reads a plot's options in three steps: which options are present, then the bar values, then the
 * iterate count. A step returns nothing when it has no objection, and the first message ends the
 * reading. Each step can also be called alone, but reading the bars relies on the presence check
 * having passed.
 */
#include "settings/plot_settings.h"

#include "settings/bar_value.h"
#include "settings/iterate_option.h"

namespace cobweb {

std::optional<std::string> missing_plot_option(const PlotSettingTexts& texts) {
    if (texts.rate) {
        return std::nullopt;
    }
    return texts.start ? "--start needs --rate" : "--rate is missing";
}

std::optional<std::string> read_plot_bars(const PlotSettingTexts& texts, PlotSettings& settings) {
    const BarPosition rate = bar_position(texts.rate.value_or(""), rate_bar);
    if (!rate.position) {
        return rate.error;
    }
    // The rate is stored before the start is looked at, so a refused start still leaves the new
    // rate in `settings`.
    settings.rate_position = *rate.position;
    if (texts.start) {
        const BarPosition start = bar_position(*texts.start, start_bar);
        if (!start.position) {
            return start.error;
        }
        settings.start_position = start.position;
    }
    return std::nullopt;
}

std::optional<std::string> read_plot_iterate(const PlotSettingTexts& texts,
                                             PlotSettings& settings) {
    if (!texts.iterate) {
        return std::nullopt;
    }
    const IterateOption iterate = read_iterate_option(*texts.iterate);
    // A missing count marks the refusal; only then is the error text used.
    if (!iterate.iterations) {
        return iterate.error;
    }
    settings.iterations = iterate.iterations;
    return std::nullopt;
}

std::optional<std::string> read_plot_settings(const PlotSettingTexts& texts,
                                              PlotSettings& settings) {
    if (std::optional<std::string> missing = missing_plot_option(texts)) {
        return missing;
    }
    if (std::optional<std::string> error = read_plot_bars(texts, settings)) {
        return error;
    }
    return read_plot_iterate(texts, settings);
}

}  // namespace cobweb
