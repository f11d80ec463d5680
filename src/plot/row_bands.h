#pragma once
// Which image row a value falls in, exactly: the orbit diagram's rows, and the time series'
// value axis and histogram.
//
// Row band k (counted from the bottom, 0 .. height-1) holds the values v with
//     x_low + (x_high - x_low) * k / height <= v < x_low + (x_high - x_low) * (k + 1) / height,
// compared exactly, and the top band also holds x_high itself. Image rows count from the top,
// so band k is image row height - 1 - k. Values outside x_low .. x_high have no row.

#include <vector>

namespace cobweb {

class RowBands {
public:
    // Throws std::invalid_argument unless 0 <= x_low < x_high are finite and height >= 1.
    RowBands(double x_low, double x_high, int height);

    int height() const { return static_cast<int>(boundaries_.size()) - 1; }

    // The image row of `value`, 0 at the top, or -1 outside the range.
    // Example: over 0 .. 1 with 4 rows, 0 is in row 3, 0.25 in row 2, 0.2499999999999999 in
    // row 3, 1 in row 0, and 1.0000000000000002 in none.
    int row_of(double value) const;

    // Whether every row holds at least one double: false when the range is too narrow for
    // double's resolution at this height.
    // Example: 1 .. 1 + 0x1p-40 spans 4096 doubles: resolvable with 4096 rows, not with 8192.
    bool resolvable() const;

private:
    // boundaries_[k] is the smallest double at or above x_low + (x_high - x_low) * k / height,
    // so that a double v lies in band k exactly when boundaries_[k] <= v < boundaries_[k + 1].
    std::vector<double> boundaries_;
    // For the first guess of a value's band; may be infinite where the range is tiny.
    double bands_per_unit_ = 0;
};

// RowBands(x_low, x_high, height).resolvable(), for callers that ask before drawing.
bool rows_resolvable(double x_low, double x_high, int height);

}  // namespace cobweb
