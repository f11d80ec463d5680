#pragma once
// Which options go together: the rules the command line and the page share before any value
// is read. An option is named as on the command line without its leading "--".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobweb {

// The views, each named as the command line names its option: "plot" (the graph and the
// cobweb, no option of its own), "orbit-diagram", "time-series", "cascade".
enum class View { plot, orbit_diagram, time_series, cascade };

// One option as typed: its name without the leading "--" and its value's text in UTF-8 (empty
// for a switch such as "cascade").
struct OptionText {
    std::string name;   // "rate"
    std::string value;  // "2.9"
};

// The value given for `name`, or none when it is not given (the first, when given twice).
std::optional<std::string> option_value(const std::vector<OptionText>& given,
                                        std::string_view name);

// The view the options ask for: "cascade" before "time-series" before "orbit-diagram", else the
// plot. Example: {"orbit-diagram", "cascade"} asks for the cascade.
View view_of(const std::vector<OptionText>& given);

// An option of the command line given twice, or without its value, in the order the command
// line lists its options (not the order given). Example: {{"rate", "1"}, {"rate", "2"}} gives
// "--rate is given more than once"; {{"steps", ""}} gives "--steps needs a value".
std::optional<std::string> misused_option(const std::vector<OptionText>& given);

// An option given that does not belong to `view`, in the command line's order of checks.
// Examples: for the orbit diagram {"rate"} gives "--rate does not go with --orbit-diagram";
// for the plot {"steps"} gives "--steps needs --orbit-diagram or --time-series" and {"depth"}
// "--depth needs --cascade".
std::optional<std::string> misplaced_option(View view, const std::vector<OptionText>& given);

}  // namespace cobweb
