#include "plot/mapping.h"

#include <limits>

#include "model/errors.h"
#include "model/extended.h"

namespace cobweb {
namespace {

constexpr std::int64_t origin_column = 20;
constexpr std::int64_t origin_row = 420;
constexpr std::int64_t pixels_per_x_unit = 100;
constexpr std::int64_t plot_height = 400;

std::int64_t saturating_sum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t saturating_difference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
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

std::int64_t y_pix(const PlotState& state, double y) {
    if (state.scale_units == 0) {
        throw EDivByZero();
    }
    // The integer quotient, not 400 / scale_units: with 3 units this maps 133 pixels per
    // unit, one row off the curve's 133 1/3 now and then.
    const std::int32_t per_unit = static_cast<std::int32_t>(plot_height) / state.scale_units;
    const Extended scaled = Extended(per_unit) * Extended(y);
    return saturating_difference(origin_row, rounded_or_throw(scaled));
}

std::int64_t curve_row(const PlotState& state, double sample) {
    if (state.scale_units == 0) {
        throw EDivByZero();
    }
    const std::optional<std::int64_t> cut =
        (Extended(plot_height) * Extended(sample)).trunc_to_int64();
    if (!cut) {
        throw EInvalidOp();
    }
    const std::int64_t units = state.scale_units;
    // The one quotient that overflows, INT64_MIN / -1, only for a scale no graph ever sets.
    const std::int64_t quotient = (units == -1) ? saturating_difference(0, *cut) : *cut / units;
    return saturating_difference(origin_row, quotient);
}

}  // namespace cobweb
