/*
 * Builds the sentences about a time series from its rate, start, Lyapunov exponent and first
 * identical step. The smaller texts are put together by series_settings_text and
 * series_facts_text, and a part that does not apply is left out rather than written empty.
 */
#include "time_series/series_text_line.h"

#include <cmath>
#include <cstdint>

#include "text/number_text.h"
#include "text/rate_text.h"
#include "time_series/step_text.h"
#include "time_series/time_series.h"

namespace cobweb {

// An empty r means the shown rate is not in the fixed form, so it stands alone.
std::string rate_with_textbook_text(const std::string& shown_rate, const NumberFormat& format) {
    const std::string r = textbook_rate_text(shown_rate, format);
    return r.empty() ? shown_rate : shown_rate + " (r = " + r + ")";
}

std::string series_settings_text(const std::string& shown_rate, double start,
                                 const NumberFormat& format) {
    return "w = " + rate_with_textbook_text(shown_rate, format) +
           " and x0 = " + shortest_text(start, format);
}

// A run that stopped early leaves out its last step: with last step 40 the text says "n = 0 to
// 39".
std::string series_lyapunov_text(const TimeSeries& series, const NumberFormat& format) {
    // At most a million steps: the step fits the number text's integers.
    const auto last =
        static_cast<std::int32_t>(series.last_step() - (series.stopped_early() ? 1 : 0));
    return "Lyapunov exponent " + fixed_text(series.lyapunov, 18, 4, format) +
           " over the steps n = 0 to " + int_text(last) + ", whatever the zoom";
}

std::optional<std::string> identical_orbits_text(const TimeSeries& series) {
    const std::optional<std::int64_t> step = series.first_identical_step();
    // Tests for a missing step, not for zero: step 0 is a real answer, handled below.
    if (!step) {
        return std::nullopt;
    }
    if (*step == 0) {
        return "both orbits are identical from step 0: x0 + D rounds to x0 itself";
    }
    return "both orbits are identical from step " + std::to_string(*step) +
           ": the second start rounds onto the first";
}

std::string series_facts_text(const TimeSeries& series, const NumberFormat& format) {
    std::string facts;
    if (std::isfinite(series.lyapunov)) {
        facts = series_lyapunov_text(series, format);
    }
    if (const std::optional<std::string> identical = identical_orbits_text(series)) {
        // The "; " goes in only when the Lyapunov sentence is there to be separated.
        facts += (facts.empty() ? "" : "; ") + *identical;
    }
    return facts.empty() ? facts : facts + ".";
}

}  // namespace cobweb
