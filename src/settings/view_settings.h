#pragma once
// What a view is asked to show, read from option names and value texts exactly as the command
// line reads its options: the same accepted values, the same first refusal, the same message,
// byte for byte. The page turns its link's fragment into these pairs; the command line reads
// its arguments through the same pieces (settings/option_rules.h and the readers below).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/cascade_settings.h"
#include "settings/option_rules.h"
#include "settings/orbit_settings.h"
#include "settings/plot_settings.h"
#include "settings/time_series_settings.h"

namespace cobweb {

// The view (settings/option_rules.h) of that name, or none. Example: "orbit-diagram" gives
// View::orbit_diagram; "Orbit" and "" give none.
std::optional<View> view_named(std::string_view name);

using ViewSettings =
    std::variant<PlotSettings, OrbitDiagramSettings, TimeSeriesSettings, CascadeSettings>;

// The settings when every option is good, else the message that says why not.
struct SettingsReading {
    std::optional<ViewSettings> settings;
    std::string error;  // empty when there are settings
};

// Reads `options` (each an OptionText, settings/option_rules.h: a name without "--" among
// "rate", "start", "iterate", "rates", "steps", "size", "offset", "depth", and its value's
// text), in any order, for `view`: what the command line asks for with the view's
// option (--orbit-diagram FILE, --time-series FILE, --cascade, none for the plot) and these
// options, leaving out only what concerns files (--picture, --history, --table, the file
// names). Options not given keep the view's defaults. A name not listed above is refused as
// the command line refuses an unknown option ("Unknown option 'x'."); then an option given
// twice or with an empty value; then an option of another view; then the values in the
// command line's order. The plot view needs a rate, as the command line does.
//
// Worked examples:
//   read_view_settings(View::plot, {{"rate", "2.9"}, {"start", "0.5"}})
//     gives PlotSettings{rate_position 580, start_position 50, no iterations};
//   read_view_settings(View::plot, {{"rate", "2.9013"}})
//     gives the error "--rate 2.9013 is between 2.900 and 2.905";
//   read_view_settings(View::orbit_diagram,
//                      {{"rates", "2.6:3"}, {"start", "0.5"}, {"steps", "1500"},
//                       {"size", "800x500"}})
//     gives OrbitDiagramSettings{diagram {rate_low 2.6, rate_high 3, start 0.5, steps 1500,
//     columns 800}, height 500};
//   read_view_settings(View::orbit_diagram, {{"rate", "2.9"}})
//     gives "--rate does not go with --orbit-diagram";
//   read_view_settings(View::time_series,
//                      {{"rate", "2.9"}, {"start", "0.5"}, {"offset", "1e-12"}, {"steps", "100"}})
//     gives TimeSeriesSettings{series {rate 2.9, start 0.5, steps 100, offset
//     0x1.19799812dea11p-40}, width and height the defaults};
//   read_view_settings(View::cascade, {{"depth", "15"}})
//     gives "--depth 15 is out of range: 1 to 14";
//   read_view_settings(View::plot, {{"rate", "2.9"}, {"iterate", "4"}})
//     gives PlotSettings{580, no start, iterations 4}.
SettingsReading read_view_settings(View view, const std::vector<OptionText>& options);

}  // namespace cobweb
