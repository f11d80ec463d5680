/*
 * Judges typed options by name, and looks at a value only to see whether it is empty. One function
 * picks the view, one finds repeated options and missing values, and one finds options foreign to
 * the view it is handed. Each reports a single problem, the first in its own fixed order, whatever
 * order the options were typed in.
 */
#include "settings/option_rules.h"

#include <algorithm>
#include <initializer_list>

namespace cobweb {
namespace {

struct OptionName {
    const char* name;
    // False for a switch, whose empty value is then not reported as missing.
    bool takes_value;
};

// Every option of the command line, in the order its help lists them.
constexpr OptionName command_line_options[] = {
    {"rate", true},        {"start", true},         {"picture", true},  {"history", true},
    {"iterate", true},     {"orbit-diagram", true}, {"rates", true},    {"steps", true},
    {"size", true},        {"table", true},         {"cascade", false}, {"depth", true},
    {"time-series", true}, {"offset", true},
};

bool is_given(const std::vector<OptionText>& given, std::string_view name) {
    return std::any_of(given.begin(), given.end(),
                       [name](const OptionText& option) { return option.name == name; });
}

std::string dashed(std::string_view name) {
    return "--" + std::string(name);
}

// The first of `others` given, refused beside `view_option`.
std::optional<std::string> first_not_going_with(const std::vector<OptionText>& given,
                                                std::initializer_list<const char*> others,
                                                const char* view_option) {
    // The order of the list decides which option is named: with --size and --rate both beside
    // --cascade, the message is about --rate.
    for (const char* other : others) {
        if (is_given(given, other)) {
            return dashed(other) + " does not go with " + dashed(view_option);
        }
    }
    return std::nullopt;
}

// The options of a view given without its view, as the command line finds them on its way
// from the cascade down to the plot.
std::optional<std::string> plot_misplaced_option(const std::vector<OptionText>& given) {
    // By now misplaced_option has dealt with --depth and --offset, so only options shared by or
    // belonging to the other views are left to check.
    if (is_given(given, "rates")) {
        return "--rates needs --orbit-diagram";
    }
    if (is_given(given, "table")) {
        return "--table needs --orbit-diagram, --time-series or --cascade";
    }
    for (const char* shared : {"steps", "size"}) {
        if (is_given(given, shared)) {
            return dashed(shared) + " needs --orbit-diagram or --time-series";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> option_value(const std::vector<OptionText>& given,
                                        std::string_view name) {
    const auto found = std::find_if(given.begin(), given.end(), [name](const OptionText& option) {
        return option.name == name;
    });
    if (found == given.end()) {
        return std::nullopt;
    }
    // An option given with an empty value returns an empty string, which differs from the nullopt
    // of one not given.
    return found->value;
}

View view_of(const std::vector<OptionText>& given) {
    // Several view options may be present; the one that wins here has the others refused by
    // misplaced_option, as in "--time-series does not go with --cascade".
    if (is_given(given, "cascade")) {
        return View::cascade;
    }
    if (is_given(given, "time-series")) {
        return View::time_series;
    }
    return is_given(given, "orbit-diagram") ? View::orbit_diagram : View::plot;
}

std::optional<std::string> misused_option(const std::vector<OptionText>& given) {
    for (const OptionName& option : command_line_options) {
        const std::string_view name = option.name;
        const auto count = std::count_if(given.begin(), given.end(),
                                         [name](const OptionText& o) { return o.name == name; });
        if (count > 1) {
            return dashed(name) + " is given more than once";
        }
        // A count of 1 guarantees that option_value finds the option, so dereferencing its result
        // is valid.
        if (count == 1 && option.takes_value && option_value(given, name)->empty()) {
            return dashed(name) + " needs a value";
        }
    }
    return std::nullopt;
}

std::optional<std::string> misplaced_option(View view, const std::vector<OptionText>& given) {
    // Of the options in the table above, this leaves --depth and --table to go with --cascade.
    if (view == View::cascade) {
        return first_not_going_with(given,
                                    {"rate", "start", "picture", "history", "orbit-diagram",
                                     "rates", "steps", "size", "iterate", "time-series", "offset"},
                                    "cascade");
    }
    // Reached only for the other views, and ahead of their own lists: --time-series with --depth
    // and --picture is told about --depth.
    if (is_given(given, "depth")) {
        return "--depth needs --cascade";
    }
    if (view == View::time_series) {
        // --rate, --start, --steps, --size, --table and --offset pass.
        return first_not_going_with(
            given, {"orbit-diagram", "picture", "history", "rates", "iterate"}, "time-series");
    }
    if (is_given(given, "offset")) {
        return "--offset needs --time-series";
    }
    if (view == View::orbit_diagram) {
        // --start, --rates, --steps, --size and --table pass. --time-series needs no entry,
        // because view_of would have chosen that view instead.
        return first_not_going_with(given, {"rate", "picture", "history", "iterate"},
                                    "orbit-diagram");
    }
    return plot_misplaced_option(given);
}

}  // namespace cobweb
