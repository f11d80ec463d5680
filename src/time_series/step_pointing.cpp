/*
 * Maps between pixels and steps for the pointer, the keyboard cursor and its mark. Columns always
 * come from the series' area, also for the distance strip, so both share one horizontal scale.
 */
#include "time_series/step_pointing.h"

#include <algorithm>

#include "time_series/step_zoom.h"

namespace cobweb {

std::optional<std::int64_t> step_at_pixel(const TimeSeriesLayout& layout, const StepRange& shown,
                                          int x, int y) {
    const auto within_rows = [y](const PixelRect& area) {
        return y >= area.top && y <= area.bottom();
    };
    const bool in_rows = within_rows(layout.series) ||
                         (layout.distance_strip && within_rows(*layout.distance_strip));
    if (!in_rows || x < layout.series.left || x > layout.series.right()) {
        return std::nullopt;
    }
    return step_nearest(layout.series, shown, x);
}

std::int64_t moved_cursor(const std::optional<std::int64_t>& cursor, const StepRange& shown,
                          int by) {
    // The first key ignores `by`. A cursor that a zoom left outside is pulled to the nearer end: 5
    // moved by 1 with steps 20 to 40 shown gives 20.
    return cursor ? std::clamp(*cursor + by, shown.first, shown.last) : shown.first;
}

std::optional<StepMark> step_mark(const TimeSeriesLayout& layout, const StepRange& shown,
                                  std::int64_t step) {
    if (step < shown.first || step > shown.last) {
        return std::nullopt;
    }
    const int bottom =
        layout.distance_strip ? layout.distance_strip->bottom() : layout.series.bottom();
    return StepMark{StepColumns(layout.series, shown).column_of(step), layout.series.top, bottom};
}

}  // namespace cobweb
