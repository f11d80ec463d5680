#pragma once
// The sentences of the time series' text line that the desktop window and the page share: what
// is shown, the Lyapunov exponent over the series' steps, the note that both orbits became one,
// and how to read steps. The window adds what only it has (the bars, the orbit diagram).

#include <optional>
#include <string>

#include "text/number_format.h"

namespace cobweb {

struct TimeSeries;

// The rate as shown with the textbook's r beside it, where r names it: "2.9 (r = 3.9)".
// r y (1 - y) with y = w x / (1 + w) is this map, so r = 1 + w.
std::string rate_with_textbook_text(const std::string& shown_rate, const NumberFormat& format);

// "w = 2.9 (r = 3.9) and x0 = 0.5": the rate as shown and the start in its shortest text.
std::string series_settings_text(const std::string& shown_rate, double start,
                                 const NumberFormat& format);

// "Lyapunov exponent 0.4957 over the steps n = 0 to 100, whatever the zoom": taken over every
// step of the series (not the last one of a run that escaped), not only the steps a zoom shows.
std::string series_lyapunov_text(const TimeSeries& series, const NumberFormat& format);

// Why the second curve and the distances vanish: the second start's orbit has become the first.
// None while they differ.
std::optional<std::string> identical_orbits_text(const TimeSeries& series);

// The facts of the series shown, on one line ending with ".": its Lyapunov exponent where it is
// finite and the identical orbits' note; "" when there is neither.
std::string series_facts_text(const TimeSeries& series, const NumberFormat& format);

// What the line says while no step is pointed at.
inline constexpr const char* series_pointing_hint =
    "Point at a step (or press Left or Right) to read its values; drag across steps or turn the "
    "wheel to zoom in n, Backspace zooms back, Home shows all steps.";

}  // namespace cobweb
