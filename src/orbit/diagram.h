#pragma once
// The orbit diagram's computation: one orbit per column, on worker threads.

#include <atomic>
#include <cstdint>
#include <functional>

#include "numeric/stop_token.h"
#include "orbit/orbit.h"

namespace cobweb {

// The step limit a user may ask for, and the one a diagram has when nobody asks: the command
// line's option, its help text and the window's steps box all read these. Below 1 no orbit
// exists; above a million steps one column takes seconds and its values tens of megabytes.
inline constexpr std::int64_t diagram_steps_min = 1;
inline constexpr std::int64_t diagram_steps_max = 1'000'000;
inline constexpr std::int64_t diagram_steps_default = 1500;

struct DiagramRequest {
    double rate_low = 0;  // the columns' rates, see column_rate
    double rate_high = 3;
    double start = 0.5;  // x0 of every column's orbit
    std::int64_t steps = diagram_steps_default;
    int columns = 800;
};

// Throws std::invalid_argument when the request has no valid columns (see column_rate) or
// its start or steps are invalid for compute_orbit.
void check_request(const DiagramRequest& request);

// Receives each column's orbit as soon as it is done, with the column's index in the request,
// on the worker that computed it: from several threads at once, in no particular order, each
// column once.
using ColumnSink = std::function<void(int column, Orbit&& orbit)>;

// The orbits of the columns first .. first + count - 1, computed on `threads` workers (0: as
// many as the hardware runs at once) and handed to `sink`: a caller that draws and lists each
// column at once needs only the columns in progress in memory, whatever the steps and the
// width. Each column is computed on its own, so its orbit is the same whatever the number of
// workers. `columns_done`, when given, counts finished columns and may be read from any thread
// while this runs. False when `stop` is requested before every column is done (some may have
// reached the sink); it then returns within a few hundred map steps per worker. Throws as
// check_request, and std::invalid_argument for columns outside the request, before any work;
// or what the sink throws, once every worker has stopped.
// Example: {rate_low 0, rate_high 3, start 0.5, steps 1500, columns 800}, first 0, count 800
// hands 800 orbits to the sink, column 0's at w = 0.001875.
bool compute_diagram_columns(const DiagramRequest& request, int first, int count, StopToken stop,
                             const ColumnSink& sink, std::atomic<int>* columns_done = nullptr,
                             unsigned threads = 0);

}  // namespace cobweb
