#include "orbit/diagram_rows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "orbit/range_point.h"

namespace cobweb {

DiagramRows::DiagramRows(double x_low, double x_high, int height) {
    if (!(std::isfinite(x_low) && std::isfinite(x_high) && 0 <= x_low && x_low < x_high)) {
        throw std::invalid_argument("the x range must be finite with 0 <= low < high");
    }
    if (height < 1) {
        throw std::invalid_argument("the picture needs at least one row");
    }
    boundaries_.reserve(static_cast<std::size_t>(height) + 1);
    for (int k = 0; k <= height; ++k) {
        boundaries_.push_back(range_point(x_low, x_high, static_cast<std::uint32_t>(k),
                                          static_cast<std::uint32_t>(height), RangeRounding::up));
    }
    bands_per_unit_ = height / (boundaries_.back() - boundaries_.front());
}

int DiagramRows::row_of(double value) const {
    if (!(boundaries_.front() <= value && value <= boundaries_.back())) {
        return -1;
    }
    // A guess in double arithmetic, then the exact boundaries decide: the guess is off by at
    // most a band or so, so this costs a few comparisons where a binary search costs ten.
    const double guess = std::floor((value - boundaries_.front()) * bands_per_unit_);
    int band = std::isfinite(guess) ? static_cast<int>(std::clamp(guess, 0.0, height() - 1.0)) : 0;
    while (band > 0 && value < boundaries_[static_cast<std::size_t>(band)]) {
        --band;
    }
    // x_high itself lies at the last boundary and belongs to the top band.
    while (band < height() - 1 && value >= boundaries_[static_cast<std::size_t>(band) + 1]) {
        ++band;
    }
    return height() - 1 - band;
}

bool DiagramRows::resolvable() const {
    return std::adjacent_find(boundaries_.begin(), boundaries_.end(),
                              [](double a, double b) { return !(a < b); }) == boundaries_.end();
}

bool rows_resolvable(double x_low, double x_high, int height) {
    return DiagramRows(x_low, x_high, height).resolvable();
}

}  // namespace cobweb
