#pragma once
// How the page moves through the orbit diagram's rates, by the desktop window's own rules: the
// rates a dragged band of columns stands for, the range a turn of the wheel or a pinch scales
// to, and the rate bar's position of a column. The page's rows always span the command line's
// x range, so only the rates change, and every range is written as the command line's --rates
// value ("2.6:2.8125"), so that the view it gives is a link like any other.

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "cascade/cascade.h"

namespace cobweb::web {

// The rates of the column edges left_edge .. right_edge (0 .. columns) of a `columns` x `rows`
// diagram over rate_low .. rate_high: {rates, notice}. `rates` is empty and `notice` says why
// when the band holds no two distinct doubles or would not resolve in the picture's pixels.
emscripten::val zoomed_rates(double rate_low, double rate_high, int columns, int rows,
                             int left_edge, int right_edge);

// The rates scaled around the point `fraction` of the way through them by a turn of the wheel
// of `notches` (positive zooms in), or by `factor` when `notches` is 0 (a pinch): {rates,
// notice} as above, `rates` also empty when the range stays as it is.
emscripten::val scaled_rates(double rate_low, double rate_high, int columns, int rows, int notches,
                             double factor, double fraction);

// The rate bar's position nearest to the rate of `column`, as a click in the desktop's diagram
// sets it; -1 for a column the diagram does not have.
int column_rate_position(double rate_low, double rate_high, int columns, int column);

// For each row of the cascade, the --rates value of the range the diagram zooms to when the row
// is chosen, as the desktop's cascade table does, for the command line's default diagram size.
std::vector<std::string> cascade_row_rates(const Cascade& cascade);

}  // namespace cobweb::web
