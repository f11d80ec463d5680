/*
 * Places each column's rate at the column's centre and tells whether a range keeps those rates
 * distinct; both answers use the same rounded centre, so the test judges the very values
 * column_rate returns.
 */
#include "orbit/column_rates.h"

#include <stdexcept>

#include "numeric/range_point.h"

namespace cobweb {
namespace {

void check_columns(int columns) {
    // 2 * columns must fit the exact arithmetic's 32-bit denominator.
    if (columns < 1 || columns > (1 << 30)) {
        throw std::invalid_argument("the number of columns must lie in 1 .. 2^30");
    }
}

// The centre of column c is (2c + 1) / (2 * columns) of the way through the range.
double column_centre(double a, double b, int columns, int column) {
    // Cast before doubling: with 2^30 columns the denominator is 2^31, one more than a 32-bit int
    // holds.
    return range_point(a, b, 2 * static_cast<std::uint32_t>(column) + 1,
                       2 * static_cast<std::uint32_t>(columns), RangeRounding::nearest);
}

}  // namespace

double column_rate(double a, double b, int columns, int column) {
    check_columns(columns);
    // Negated so that a NaN bound, which compares false, is rejected too.
    if (!(a < b)) {
        throw std::invalid_argument("the rate range must have low < high");
    }
    if (column < 0 || column >= columns) {
        throw std::invalid_argument("no such column");
    }
    return column_centre(a, b, columns, column);
}

bool columns_resolvable(double a, double b, int columns) {
    check_columns(columns);
    double previous = column_centre(a, b, columns, 0);
    for (int column = 1; column < columns; ++column) {
        const double rate = column_centre(a, b, columns, column);
        // Strictly rising neighbours prove all rates distinct; a single column never gets here and
        // passes.
        if (!(previous < rate)) {
            return false;
        }
        previous = rate;
    }
    return true;
}

}  // namespace cobweb
