/*
 * Judges a Newton step by the last place, accepting zero before the unit is computed.
 */
#include "cascade/newton_search.h"

#include "cascade/precise_growth.h"

namespace cobweb {

bool within_last_place(const Extended& step, const Extended& value) {
    return step == Extended() || step.abs() <= unit_in_last_place(value);
}

}  // namespace cobweb
