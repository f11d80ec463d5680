/*
 * Tallies the values in one pass and leaves the choice of band to RowBands.
 */
#include "time_series/value_histogram.h"

#include "plot/row_bands.h"

namespace cobweb {

std::vector<std::int64_t> value_histogram(const std::vector<double>& values, double top,
                                          int bands) {
    // Built before the counts, so that a bad `top` or `bands` throws before `bands` is cast to a
    // size.
    const RowBands rows(0, top, bands);
    std::vector<std::int64_t> counts(static_cast<std::size_t>(bands), 0);
    for (const double value : values) {
        const int band = rows.row_of(value);  // -1 outside the range, NaN and infinities too
        if (band >= 0) {
            ++counts[static_cast<std::size_t>(band)];
        }
    }
    return counts;
}

}  // namespace cobweb
