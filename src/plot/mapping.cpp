#include "plot/mapping.h"

#include <limits>

#include "numeric/errors.h"
#include "numeric/extended.h"
#include "plot/plot_geometry.h"

namespace cobweb {
namespace {

using plot_geometry::origin_column;
using plot_geometry::origin_row;
using plot_geometry::pixels_per_x_unit;
using plot_geometry::plot_height;

constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();

// a + b, or the 64-bit bound it passes; checked before adding, since a signed overflow would
// already be undefined.
std::int64_t saturating_sum(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > int64_max - b) {
        return int64_max;
    }
    if (b < 0 && a < int64_min - b) {
        return int64_min;
    }
    return a + b;
}

// a - b, or the 64-bit bound it passes.
std::int64_t saturating_difference(std::int64_t a, std::int64_t b) {
    if (b < 0 && a > int64_max + b) {
        return int64_max;
    }
    if (b > 0 && a < int64_min + b) {
        return int64_min;
    }
    return a - b;
}

std::int64_t rounded_or_throw(Extended value) {
    const std::optional<std::int64_t> rounded = value.round_to_int64();
    if (!rounded) {
        throw EInvalidOp();
    }
    return *rounded;
}

}  // namespace

std::int64_t x_pix(double x) {
    const Extended scaled = Extended(x) * Extended(pixels_per_x_unit);
    return saturating_sum(rounded_or_throw(scaled), origin_column);
}

std::int64_t y_pix(std::int32_t scale_units, double y) {
    if (scale_units == 0) {
        throw EDivByZero();
    }
    // The integer quotient, not 400 / scale_units: with 3 units this maps 133 pixels per
    // unit, one row off the curve's 133 1/3 now and then.
    const std::int32_t per_unit = static_cast<std::int32_t>(plot_height) / scale_units;
    const Extended scaled = Extended(per_unit) * Extended(y);
    return saturating_difference(origin_row, rounded_or_throw(scaled));
}

std::int64_t curve_row(std::int32_t scale_units, double sample) {
    if (scale_units == 0) {
        throw EDivByZero();
    }
    const std::optional<std::int64_t> cut =
        (Extended(plot_height) * Extended(sample)).trunc_to_int64();
    if (!cut) {
        throw EInvalidOp();
    }
    const std::int64_t units = scale_units;
    // The one quotient that overflows, INT64_MIN / -1, only for a scale no graph ever sets.
    const std::int64_t quotient = (units == -1) ? saturating_difference(0, *cut) : *cut / units;
    return saturating_difference(origin_row, quotient);
}

}  // namespace cobweb
