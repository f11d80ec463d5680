/*
 * Turns the cascade's rows into lines and labels for one picture. period_onsets picks the rates,
 * doubling_marks maps them to columns for a given range and width, and doubling_labels then uses
 * those marks and the caller's text widths to decide which labels have room. No state is kept
 * between calls, so marks and labels must be made anew when the range or the width changes.
 */
#include "diagram_marks/cascade_marks.h"

#include <algorithm>

#include "cascade/row_reach.h"

namespace cobweb {

std::vector<PeriodOnset> period_onsets(const Cascade& cascade) {
    std::vector<PeriodOnset> onsets;
    for (const CascadeRow& row : cascade.rows) {
        // Superstable rows are passed over: no new period begins at them.
        if (row.kind == CascadeRowKind::doubling || row.kind == CascadeRowKind::window_onset ||
            row.kind == CascadeRowKind::window_doubling) {
            onsets.push_back({row.rate.to_double(), row.period});
        }
    }
    return onsets;
}

std::vector<DoublingMark> doubling_marks(const std::vector<PeriodOnset>& onsets,
                                         const DiagramRange& range, int columns) {
    std::vector<DoublingMark> marks;
    for (const PeriodOnset& onset : onsets) {
        if (const std::optional<int> column = column_at_rate(range, columns, onset.w)) {
            marks.push_back({*column, onset.period});
        }
    }
    // The sort is stable, so onsets that share a column keep the cascade's order.
    std::stable_sort(marks.begin(), marks.end(), [](const DoublingMark& a, const DoublingMark& b) {
        return a.column < b.column;
    });
    return marks;
}

namespace {

// Whether another mark's line falls within `clearance` of the columns first .. last.
bool line_near(const std::vector<DoublingMark>& marks, std::size_t own, int first, int last) {
    for (std::size_t other = 0; other < marks.size(); ++other) {
        const int column = marks[other].column;
        // The own mark is skipped by index, not by column, so a second mark in the same column
        // still counts as near.
        if (other != own && column >= first - doubling_label_clearance &&
            column <= last + doubling_label_clearance) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<DoublingLabel> doubling_labels(const std::vector<DoublingMark>& marks,
                                           const std::vector<int>& widths, int columns) {
    std::vector<DoublingLabel> labels;
    // Stops at the shorter list: a mark without a width gets no label.
    for (std::size_t mark = 0; mark < marks.size() && mark < widths.size(); ++mark) {
        const int left = marks[mark].column + doubling_label_offset;
        const int right = left + widths[mark] - 1;
        // From the own line on: another line just left of it would read as the same one.
        if (right < columns && !line_near(marks, mark, marks[mark].column, right)) {
            labels.push_back({mark, left, right});
        }
    }
    return labels;
}

DiagramRange range_around_cascade_row(const Cascade& cascade, std::size_t index, int columns,
                                      int rows) {
    return range_around_rate(cascade.rows.at(index).rate.to_double(), row_reach(cascade, index),
                             columns, rows);
}

}  // namespace cobweb
