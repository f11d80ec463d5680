/*
 * Finds where the cascade's period onsets stand in a diagram picture, and the range that shows one
 * row. The onsets depend on the cascade alone and can be reused; the marks hold for one range and
 * width.
 */
#include "diagram_window/cascade_marks.h"

#include <algorithm>

#include "cascade/row_reach.h"

namespace cobweb {

std::vector<PeriodOnset> period_onsets(const Cascade& cascade) {
    std::vector<PeriodOnset> onsets;
    for (const CascadeRow& row : cascade.rows) {
        if (row.kind == CascadeRowKind::doubling || row.kind == CascadeRowKind::window_onset ||
            row.kind == CascadeRowKind::window_doubling) {
            // The period travels with the rate, so later steps need no cascade.
            onsets.push_back({row.rate.to_double(), row.period});
        }
    }
    return onsets;
}

std::vector<DoublingMark> doubling_marks(const std::vector<PeriodOnset>& onsets,
                                         const DiagramRange& range, int columns) {
    std::vector<DoublingMark> marks;
    for (const PeriodOnset& onset : onsets) {
        // An onset outside the range has no column and gets no mark.
        if (const std::optional<int> column = column_at_rate(range, columns, onset.w)) {
            marks.push_back({*column, onset.period});
        }
    }
    // Stable: onsets in one column stay in cascade order.
    std::stable_sort(marks.begin(), marks.end(), [](const DoublingMark& a, const DoublingMark& b) {
        return a.column < b.column;
    });
    return marks;
}

DiagramRange range_around_cascade_row(const Cascade& cascade, std::size_t index, int columns,
                                      int rows) {
    return range_around_rate(cascade.rows.at(index).rate.to_double(), row_reach(cascade, index),
                             columns, rows);
}

}  // namespace cobweb
