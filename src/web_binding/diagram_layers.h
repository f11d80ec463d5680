#pragma once
// What the page draws beside and over the orbit diagram, by the desktop window's rules: the
// exponent strip under the picture and the period-doubling marks with their labels over it.
// The diagram's own canvas keeps the command line's pixels; these go on layers of their own.

#include <emscripten/val.h>

namespace cobweb::web {

// The strip's picture for `exponents` (a Float64Array, one per column, NaN for a column
// without one) over `height` rows: {width, height, pixels}, as orbit/exponent_strip.h draws it.
emscripten::val exponent_strip(const emscripten::val& exponents, int height);

// {onsets: [{w, period}], error, errorBox}: where each period begins, from the cascade at the
// depth the desktop window shows, each rate the double the marks are placed by.
emscripten::val period_onsets();

// The marks of `onsets` (as period_onsets gives them) inside the rates rate_low .. rate_high
// of a `columns`-wide picture, in column order: [{column, period, text}], `text` the label.
emscripten::val doubling_marks(double rate_low, double rate_high, int columns,
                               const emscripten::val& onsets);

// The labels that stand for `marks` (as doubling_marks gives them; `widths` each label's
// width in pixels) in a picture `columns` wide: [{mark, left, right}], mark an index of marks.
emscripten::val doubling_labels(const emscripten::val& marks, const emscripten::val& widths,
                                int columns);

// The layers' colours and dashes as the page draws them: {markColour, markDash, markGap,
// stripLow, stripHigh}.
emscripten::val diagram_layer_style();

}  // namespace cobweb::web
