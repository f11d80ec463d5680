#include "plot/row_bands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numeric/range_point.h"

namespace cobweb {

RowBands::RowBands(double x_low, double x_high, int height) {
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

int RowBands::row_of(double value) const {
    if (!(boundaries_.front() <= value && value <= boundaries_.back())) {
        return -1;
    }
    // A guess in double arithmetic, then the exact boundaries decide: the guess is off by at
    // most a band or so, so this costs a few comparisons where a binary search costs ten.
    // The guess is not negative, so cutting it toward zero is its floor; it is NaN only where
    // an infinite scale meets the lowest value, and starts from the bottom then.
    const double guess = (value - boundaries_.front()) * bands_per_unit_;
    const int top_band = height() - 1;
    int band = 0;
    if (guess >= top_band) {
        band = top_band;
    } else if (guess >= 0) {
        band = static_cast<int>(guess);
    }
    while (band > 0 && value < boundaries_[static_cast<std::size_t>(band)]) {
        --band;
    }
    // x_high itself lies at the last boundary and belongs to the top band.
    while (band < top_band && value >= boundaries_[static_cast<std::size_t>(band) + 1]) {
        ++band;
    }
    return top_band - band;
}

bool RowBands::resolvable() const {
    return std::adjacent_find(boundaries_.begin(), boundaries_.end(),
                              [](double a, double b) { return !(a < b); }) == boundaries_.end();
}

bool rows_resolvable(double x_low, double x_high, int height) {
    return RowBands(x_low, x_high, height).resolvable();
}

}  // namespace cobweb
