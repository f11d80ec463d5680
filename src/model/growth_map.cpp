/*
 * Computes one growth step in extended arithmetic, rounding to double last.
 */
#include "model/growth_map.h"

namespace cobweb {

double GrowthMap::general_step(double x) const {
    const Extended ex(x);
    return ((one_plus_w_ - ex * w_) * ex).to_double();
}

}  // namespace cobweb
