#pragma once
// The orbit diagram's computation: one orbit per column, on worker threads.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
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

// Every column's orbit, in column order, computed on `threads` workers (0: as many as the
// hardware runs at once). The result is the same whatever the number of workers: each
// column is computed on its own. `columns_done`, when given, counts finished columns and may
// be read from any thread while this runs. Returns nothing when `stop` is requested before
// every column is done; it then returns within a few hundred map steps per worker. Throws
// as check_request, before any work.
// Example: {rate_low 0, rate_high 3, start 0.5, steps 1500, columns 800} gives 800 orbits,
// column 0 at w = 0.001875.
std::optional<std::vector<Orbit>> compute_diagram(const DiagramRequest& request, StopToken stop,
                                                  std::atomic<int>* columns_done = nullptr,
                                                  unsigned threads = 0);

// The same for the columns first .. first + count - 1 of the request alone, in column order:
// a caller that cannot hold every column's values at once (a million steps each) takes them in
// bands. Throws as check_request, and std::invalid_argument for a band outside the columns.
// Example: first 10, count 5 gives the orbits compute_diagram gives at 10 .. 14.
std::optional<std::vector<Orbit>> compute_diagram_columns(const DiagramRequest& request, int first,
                                                          int count, StopToken stop,
                                                          std::atomic<int>* columns_done = nullptr,
                                                          unsigned threads = 0);

// Receives each column's orbit as soon as it is done, with the column's index in the request,
// on the worker that computed it: from several threads at once, in no particular order, each
// column once.
using ColumnSink = std::function<void(int column, Orbit&& orbit)>;

// The columns first .. first + count - 1 handed to `sink` instead of kept: a caller that
// draws and lists each column at once needs only the columns in progress in memory, whatever
// the steps and the width. False when `stop` is requested before every column is done (some
// may have reached the sink). Throws as compute_diagram_columns, before any work, or what
// the sink throws, once every worker has stopped.
bool compute_diagram_columns(const DiagramRequest& request, int first, int count, StopToken stop,
                             const ColumnSink& sink, std::atomic<int>* columns_done = nullptr,
                             unsigned threads = 0);

}  // namespace cobweb
