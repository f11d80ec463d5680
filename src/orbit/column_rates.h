#pragma once
// Which rate each column of the orbit diagram shows.

namespace cobweb {

// The double nearest to a + (b - a) * (column + 1/2) / columns, worked out exactly (halves to
// even), so no rounding of the range's arithmetic moves a column. Throws std::invalid_argument
// unless 0 <= a < b are finite, columns >= 1 and 0 <= column < columns.
// Example: column_rate(0, 3, 800, 0) is the double nearest to 3/1600 = 0.001875.
double column_rate(double a, double b, int columns, int column);

// Whether the range a .. b gives `columns` distinct rates: false when it is too narrow for
// double's resolution, so that neighbouring columns would show the same rate. Same argument
// checks as column_rate, except that a == b is allowed (and unresolvable when columns > 1).
// Example: 1 .. 1 + 0x1p-40 spans 4096 doubles; with 2048 columns the centres fall on every
// other double and are distinct, with 4096 they fall half-way and the halves to even pair
// them up: columns_resolvable(1, 1 + 0x1p-40, 2048) is true, with 4096 it is false.
bool columns_resolvable(double a, double b, int columns);

}  // namespace cobweb
