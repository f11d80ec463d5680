#pragma once
// The long computations for the page's workers, each a plain function of its request: the
// orbit diagram a band of columns at a time and the cascade (the time series is in
// series_steps.h). A worker runs one at a time in its own module, so none of them needs a
// thread or a stop of its own: the page cancels by dropping a worker's answer or ending it.

#include <emscripten/val.h>

#include <cstdint>

namespace cobweb::web {

// The diagram's columns first .. first + count - 1 of the request (rates rate_low .. rate_high
// over `columns` columns, from `start`, `steps` steps, `height` rows over the default x range):
// {first, count, height, pixels, periodPixels, rows, exponents, error, errorBox}. `pixels` is a
// Uint8Array of count x height colour numbers of diagram_palette(), row-major over the band alone,
// and `periodPixels` the same band coloured by period (numbers of period_palette()); `rows` holds
// each column's table row ("0.5,cycle,1,37,1,1,-0.693147,1,yes\n") in column order, and `exponents`
// (a Float64Array) each column's exact Lyapunov exponent, NaN where the row has none. Bands put
// side by side are the picture the command line draws for the whole request, and the header
// followed by the rows of every band in order is its --table file.
emscripten::val diagram_band(double rate_low, double rate_high, double start, double steps,
                             int columns, int height, int first, int count);
// The 256 colours of the diagram's pixels as RGBA bytes (a Uint8Array of 1024).
emscripten::val diagram_palette_rgba();
// The same with the period colours, and the legend of those colours as the desktop's shows it:
// [{text: "1", color: "#0072b2"}, ..., {text: "other", color: "#8c7b6b"}].
emscripten::val period_palette_rgba();
emscripten::val period_legend();
std::string diagram_table_header();

// {rows, csv, text, stopReason, error, errorBox}: the cascade to `depth`, its table rows, the
// --table bytes (csv) and what the command line prints without a table (text).
emscripten::val cascade(int depth);

}  // namespace cobweb::web
