/*
 * Reads the orbit diagram's option texts into a request, with one reader for each option, stopping
 * at the first text refused. A reader returns nothing on success and the refusal's message
 * otherwise. Decimals stay exact through the range and order checks and become doubles only when
 * they are stored. Once the readers are done, a last check looks at the rates and the columns
 * together, whether they came from options or were already in the settings.
 */
#include "settings/orbit_settings.h"

#include "orbit/column_rates.h"
#include "settings/decimal_number.h"
#include "settings/option_value.h"

namespace cobweb {
namespace {

std::string not_a_number(const char* option, std::string_view text, const std::string& what) {
    return refusal(option, text, what + decimal_point_hint(text));
}

// A decimal within 0 .. maximum, compared exactly.
bool within(const DecimalNumber& number, int maximum) {
    return compare(number, whole_number(0)) >= 0 && compare(number, whole_number(maximum)) <= 0;
}

// "A:B" with exactly one colon, each side a plain decimal.
std::optional<std::pair<DecimalNumber, DecimalNumber>> read_range(std::string_view text) {
    const std::size_t colon = text.find(':');
    // The second search starts just after the first colon, so "1:2:3" is refused here. With no
    // colon the first test already decides, and colon + 1 is not computed from npos.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<DecimalNumber> low = read_decimal(text.substr(0, colon));
    const std::optional<DecimalNumber> high = read_decimal(text.substr(colon + 1));
    if (!low || !high) {
        return std::nullopt;
    }
    return std::pair{*low, *high};
}

std::optional<std::string> read_rates(const std::string& text, OrbitDiagramSettings& settings) {
    const std::optional<std::pair<DecimalNumber, DecimalNumber>> range = read_range(text);
    if (!range) {
        return not_a_number("--rates", text, "is not a range A:B of two numbers");
    }
    const auto& [low, high] = *range;
    // The range is tested before the order, so "4:1" is reported as out of range and not as
    // needing A < B.
    if (!within(low, orbit_rates_max) || !within(high, orbit_rates_max)) {
        return refusal("--rates", text,
                       "is out of range: 0 <= A < B <= " + std::to_string(orbit_rates_max));
    }
    // This compares the decimals, not the doubles, and refuses equal sides such as "1:1". Two
    // different decimals that share a nearest double pass here and are left to check_resolution.
    if (compare(low, high) >= 0) {
        return refusal("--rates", text, "needs A < B");
    }
    // Both rates are stored only after every check on the range, so a refused text leaves the pair
    // as it was.
    settings.diagram.rate_low = nearest_double(low);
    settings.diagram.rate_high = nearest_double(high);
    return std::nullopt;
}

std::optional<std::string> read_start(const std::string& text, OrbitDiagramSettings& settings) {
    const std::optional<DecimalNumber> start = read_decimal(text);
    if (!start) {
        return not_a_number("--start", text, "is not a number");
    }
    if (!within(*start, orbit_start_max)) {
        return refusal("--start", text, "is out of range: 0 to " + std::to_string(orbit_start_max));
    }
    settings.diagram.start = nearest_double(*start);
    return std::nullopt;
}

std::optional<std::string> read_steps(const std::string& text, OrbitDiagramSettings& settings) {
    return read_bounded_count("--steps", text, diagram_steps_min, diagram_steps_max,
                              settings.diagram.steps);
}

std::optional<std::string> read_size(const std::string& text, OrbitDiagramSettings& settings) {
    // The size is read into a local copy, so a refusal changes neither number. The width is kept
    // as the diagram's columns, while the height sits beside the request.
    PictureSize size{settings.diagram.columns, settings.height};
    if (std::optional<std::string> error =
            read_bounded_size("--size", text, orbit_size_min, orbit_size_max, size)) {
        return error;
    }
    settings.diagram.columns = size.width;
    settings.height = size.height;
    return std::nullopt;
}

// Columns that would share a rate draw the same orbit twice and pretend to a resolution the
// doubles do not have, so such a range is refused rather than drawn.
std::optional<std::string> check_resolution(const OrbitSettingTexts& texts,
                                            const OrbitDiagramSettings& settings) {
    const DiagramRequest& diagram = settings.diagram;
    if (columns_resolvable(diagram.rate_low, diagram.rate_high, diagram.columns)) {
        return std::nullopt;
    }
    // The rates text can be absent here, because the check also covers rates the settings already
    // held, for instance when only a size was given.
    return refusal("--rates", texts.rates.value_or(""),
                   "is too narrow for " + std::to_string(diagram.columns) +
                       " columns: neighbouring columns would get the same rate");
}

}  // namespace

std::optional<std::string> read_orbit_settings(const OrbitSettingTexts& texts,
                                               OrbitDiagramSettings& settings) {
    using Reader = std::optional<std::string> (*)(const std::string&, OrbitDiagramSettings&);
    // The order of the table decides which refusal is reported when several texts are bad: rates,
    // start, steps, then size. The pointers refer into `texts`, so no text is copied.
    const std::pair<const std::optional<std::string>*, Reader> readers[] = {
        {&texts.rates, read_rates},
        {&texts.start, read_start},
        {&texts.steps, read_steps},
        {&texts.size, read_size},
    };
    for (const auto& [text, reader] : readers) {
        if (*text) {
            // The first star reaches the optional, the second its string. Values stored by earlier
            // readers stay in `settings` when a later one refuses.
            if (std::optional<std::string> error = reader(**text, settings)) {
                return error;
            }
        }
    }
    // This has to come last, since it needs the final rates and the final column count; it runs
    // even when neither was given.
    return check_resolution(texts, settings);
}

}  // namespace cobweb
