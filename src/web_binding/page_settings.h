#pragma once
// The page's link read as the command line reads its options, and the limits the page's
// controls take from the core.

#include <emscripten/val.h>

#include <string>

namespace cobweb::web {

// `options` is a JavaScript array of [name, value] pairs, the link's fragment without its
// "view" entry; `view_name` "plot", "orbit-diagram", "time-series" or "cascade". Gives
// {view, settings, error}: `error` the command line's own message for the first option it
// refuses (and then no settings), else `settings` as plain numbers:
//   plot:          {ratePosition, startPosition (or null), iterations (or null)}
//   orbit-diagram: {rateLow, rateHigh, start, steps, columns, height}
//   time-series:   {rate, start, ratePosition, startPosition, steps, offset, width, height}
//   cascade:       {depth}
// Example: ("plot", [["rate", "2.9013"]]) gives the error
// "--rate 2.9013 is between 2.900 and 2.905". A view of another name gives
// "Unknown view 'name'.".
emscripten::val read_settings(const std::string& view_name, const emscripten::val& options);

// Every limit and default the page's controls need, read from the core's constants.
emscripten::val limits();

}  // namespace cobweb::web
