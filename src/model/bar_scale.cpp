#include "model/bar_scale.h"

#include <algorithm>

#include "numeric/extended.h"

namespace cobweb {

int nearest_position(const BarScale& scale, double value) {
    if (!(value > 0.0)) {
        return 0;  // also NaN
    }
    // A double has 53 significant bits and positions_per_unit at most a few hundred, so the
    // extended product is the exact one.
    const Extended exact = Extended(value) * Extended(scale.positions_per_unit);
    if (exact >= Extended(scale.max_position)) {
        return scale.max_position;
    }
    // The double product is at most one off the exact floor; the exact comparisons settle it.
    int below = static_cast<int>(value * scale.positions_per_unit);
    while (below > 0 && Extended(below) > exact) {
        --below;
    }
    while (Extended(below + 1) <= exact) {
        ++below;
    }
    const bool upper_half = exact + exact >= Extended(2 * below + 1);
    return std::min(below + (upper_half ? 1 : 0), scale.max_position);
}

}  // namespace cobweb
