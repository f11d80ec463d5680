#pragma once
// A curve through one point per step, (column of n, row of v_n), joined by lines, drawn in time
// proportional to the steps plus the pixels: where many steps share a column, the lines among
// them cover exactly the rows from their lowest to their highest point, so each column is
// drawn once as that span, and only the lines from one column to the next are drawn as lines.

#include <cstdint>
#include <functional>
#include <vector>

#include "plot/palette_canvas.h"
#include "time_series/time_series_axes.h"

namespace cobweb {

struct CurveStyle {
    // Whether v is a point of the curve; a value that is not breaks the curve there.
    std::function<bool(double)> shown;
    // The row of a shown value; it must fall (not necessarily strictly) as the value rises, so
    // that a column's span is the one between its highest and its lowest value.
    std::function<int(double)> row_of;
    std::uint8_t colour = 0;
};

// Draws the curve of values[n] for the steps of `columns`, each line with both its ends.
// Where each step has five columns or more, each point is also marked by a 3 x 3 square.
void draw_series_curve(PaletteCanvas& canvas, const std::vector<double>& values,
                       const StepColumns& columns, const CurveStyle& style);

}  // namespace cobweb
