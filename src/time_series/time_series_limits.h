#pragma once
// The time series' bounds and defaults, defined here once: the command line's parser and its
// help text read them, and so does any window that offers the same settings.

#include <cstdint>

#include "model/bar_scale.h"

namespace cobweb {

// N, the last step: the series holds x_0 .. x_N.
inline constexpr std::int64_t time_series_steps_min = 1;
inline constexpr std::int64_t time_series_steps_max = 1'000'000;
inline constexpr std::int64_t time_series_steps_default = 100;
// The window's lowest N: fewer steps leave nothing to zoom into or to point at.
inline constexpr std::int64_t time_series_window_steps_min = 10;

// The second start x0 + D: |D| at most this, and the double sum within the start bar's range,
// 0 .. time_series_start_max.
inline constexpr int time_series_offset_max = 1;
inline constexpr int time_series_start_max =
    start_bar_scale.max_position / start_bar_scale.positions_per_unit;

// The picture's width and height in pixels.
inline constexpr int time_series_size_min = 16;
inline constexpr int time_series_size_max = 8000;
inline constexpr int time_series_default_width = 800;
inline constexpr int time_series_default_height = 500;

}  // namespace cobweb
