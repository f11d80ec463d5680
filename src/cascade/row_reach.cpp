#include "cascade/row_reach.h"

#include <cmath>
#include <vector>

namespace cobweb {
namespace {

// How many times the distance to the neighbouring rate the shown range reaches each way: far
// enough to show the neighbour and the next step of the ladder, near enough that the ladder's
// other rates (each about 4.7 times farther than the last) stay apart.
constexpr double neighbour_distances_shown = 3;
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

}  // namespace

double row_reach(const Cascade& cascade, std::size_t index) {
    const std::vector<CascadeRow>& rows = cascade.rows;
    const CascadeRow& row = rows.at(index);
    const double w = row.rate.to_double();
    if (index + 1 < rows.size() && same_ladder(row, rows[index + 1])) {
        return neighbour_distances_shown * std::abs(rows[index + 1].rate.to_double() - w);
    }
    if (index > 0 && same_ladder(row, rows[index - 1])) {
        return neighbour_distances_shown * std::abs(w - rows[index - 1].rate.to_double());
    }
    return lone_rate_reach;
}

}  // namespace cobweb
