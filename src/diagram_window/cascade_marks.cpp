#include "diagram_window/cascade_marks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cobweb {
namespace {

// How many times the distance to the neighbouring rate the shown range reaches each way: far
// enough to show the neighbour and the next step of the ladder, near enough that the ladder's
// other rates (each about 4.7 times farther than the last) stay apart.
constexpr double neighbour_distances_shown = 3;
// A lone rate (a cascade of depth 1 has one doubling rate) is shown this far each way.
constexpr double lone_rate_reach = 0.1;

int ladder_of(CascadeRowKind kind) {
    switch (kind) {
        case CascadeRowKind::doubling:
            return 0;
        case CascadeRowKind::superstable:
            return 1;
        case CascadeRowKind::window_onset:
        case CascadeRowKind::window_superstable:
        case CascadeRowKind::window_doubling:
            break;
    }
    return 2;
}

bool same_ladder(const CascadeRow& a, const CascadeRow& b) {
    return ladder_of(a.kind) == ladder_of(b.kind);
}

// The distance from row `index` to the next rate of its ladder, or the previous one's.
double neighbour_distance(const std::vector<CascadeRow>& rows, std::size_t index) {
    const CascadeRow& row = rows.at(index);
    const double w = row.rate.to_double();
    if (index + 1 < rows.size() && same_ladder(row, rows[index + 1])) {
        return std::abs(rows[index + 1].rate.to_double() - w);
    }
    if (index > 0 && same_ladder(row, rows[index - 1])) {
        return std::abs(w - rows[index - 1].rate.to_double());
    }
    return lone_rate_reach / neighbour_distances_shown;
}

}  // namespace

std::vector<PeriodOnset> period_onsets(const Cascade& cascade) {
    std::vector<PeriodOnset> onsets;
    for (const CascadeRow& row : cascade.rows) {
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
    const double w = cascade.rows.at(index).rate.to_double();
    const DiagramRange whole = whole_map();
    double reach = neighbour_distances_shown * neighbour_distance(cascade.rows, index);
    DiagramRange range = whole;
    // Each widening doubles the reach; well before 64 of them it covers the whole map, which
    // any picture resolves.
    for (int widening = 0; widening < 64; ++widening) {
        range.rate_low = std::max(whole.rate_low, w - reach);
        range.rate_high = std::min(whole.rate_high, w + reach);
        if (range.rate_low < range.rate_high && !unresolvable_reason(range, columns, rows)) {
            return range;
        }
        reach *= 2;
    }
    return whole;
}

}  // namespace cobweb
