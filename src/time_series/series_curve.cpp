/*
 * Draws a curve by gathering one column's points at a time. draw_series_curve passes the steps in
 * order to a CurveDrawer, which collects consecutive points of one column into a run and paints it
 * when the column changes or the curve breaks. The marks are a second pass over the same steps,
 * laid on the finished curve.
 */
#include "time_series/series_curve.h"

#include <algorithm>
#include <optional>

namespace cobweb {
namespace {

// Marks are 3 columns wide, so with points at least 5 columns apart at least 2 free columns remain
// between them.
constexpr int least_columns_for_marks = 5;

// The points of one column between two breaks.
struct ColumnRun {
    int column;
    double first;
    double last;
    double lowest;
    double highest;
};

struct Point {
    int column;
    int row;
};

// Holds references to the canvas and the style, so both must outlive it.
class CurveDrawer {
public:
    CurveDrawer(PaletteCanvas& canvas, const CurveStyle& style) : canvas_(canvas), style_(style) {}

    void add(int column, double value) {
        if (run_ && run_->column == column) {
            run_->last = value;
            run_->lowest = std::min(run_->lowest, value);
            run_->highest = std::max(run_->highest, value);
            return;
        }
        // The old run must be finished before run_ is overwritten; its last point, not its
        // extremes, is where the joining line starts.
        const std::optional<Point> previous = finish_run();
        run_ = ColumnRun{column, value, value, value, value};
        if (previous) {
            canvas_.line(previous->column, previous->row, column, style_.row_of(value),
                         style_.colour);
        }
    }

    void break_curve() { finish_run(); }

private:
    // Draws the run's span and gives its last point, where the next column's line starts.
    std::optional<Point> finish_run() {
        if (!run_) {
            return std::nullopt;
        }
        const ColumnRun run = *run_;
        run_.reset();
        // Rows grow downwards, so the highest value gives the upper end of the span.
        canvas_.column_span(run.column, style_.row_of(run.highest), style_.row_of(run.lowest),
                            style_.colour);
        return Point{run.column, style_.row_of(run.last)};
    }

    PaletteCanvas& canvas_;
    const CurveStyle& style_;
    std::optional<ColumnRun> run_;
};

void mark_points(PaletteCanvas& canvas, const std::vector<double>& values,
                 const StepColumns& columns, const CurveStyle& style) {
    for (std::int64_t n = columns.steps().first; n <= columns.steps().last; ++n) {
        const double value = values[static_cast<std::size_t>(n)];
        if (style.shown(value)) {
            canvas.fill({columns.column_of(n) - 1, style.row_of(value) - 1, 3, 3}, style.colour);
        }
    }
}

}  // namespace

void draw_series_curve(PaletteCanvas& canvas, const std::vector<double>& values,
                       const StepColumns& columns, const CurveStyle& style) {
    CurveDrawer drawer(canvas, style);
    for (std::int64_t n = columns.steps().first; n <= columns.steps().last; ++n) {
        const double value = values[static_cast<std::size_t>(n)];
        if (style.shown(value)) {
            drawer.add(columns.column_of(n), value);
        } else {
            drawer.break_curve();
        }
    }
    // The last run has no later column to finish it, so without this call its span would not be
    // painted.
    drawer.break_curve();
    if (columns.columns_per_step() >= least_columns_for_marks) {
        mark_points(canvas, values, columns, style);
    }
}

}  // namespace cobweb
