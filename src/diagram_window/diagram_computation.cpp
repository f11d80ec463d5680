/*
 * Computes an orbit diagram on worker threads while the event thread watches it grow. start()
 * makes a RunningJob that both sides share; compute_running_job() draws a column, stores its orbit
 * and then sets the column's flag. preview() reads a column only after seeing that flag and copies
 * it into a picture the workers do not touch. deliver(), fail() and cancel() give up the event
 * thread's share, after which work_done() and preview() have nothing to show until the next
 * start().
 */
#include "diagram_window/diagram_computation.h"

#include <algorithm>
#include <cstring>

#include "diagram_window/column_text.h"
#include "orbit/period_colours.h"
#include "output/usable_cpus.h"
#include "plot/row_bands.h"

namespace cobweb {
namespace {

// Only cycles short enough for the text line keep their values: the picture is drawn already,
// and the table needs none.
void drop_unlisted_values(Orbit& orbit) {
    if (orbit.kind != OrbitKind::cycle || orbit.period > listed_cycle_period) {
        // Swapping with an empty temporary frees the buffer at once; clear() would keep its
        // capacity.
        std::vector<double>().swap(orbit.values);
    }
}

void copy_column(const DiagramImage& from, DiagramImage& to, int column) {
    for (int row = 0; row < from.height; ++row) {
        // Pixels lie row by row: in a picture 100 wide, row 2 of column 5 is at 2 * 100 + 5 = 205.
        // One index serves both pictures, so they must have the same size.
        const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(from.width) +
                        static_cast<std::size_t>(column);
        to.pixels[at] = from.pixels[at];
    }
}

}  // namespace

DiagramRequest diagram_request(const DiagramJob& job) {
    return {job.range.rate_low, job.range.rate_high, job.start, job.steps, job.columns};
}

std::int64_t steps_taken(const Orbit& orbit, std::int64_t step_limit) {
    switch (orbit.kind) {
        case OrbitKind::cycle:
            return orbit.repeat_step;
        case OrbitKind::diverges:
            // A diverging orbit holds its step negated: a repeat_step of -12 means 12 steps taken.
            return -orbit.repeat_step;
        case OrbitKind::none:
            break;
    }
    return step_limit;
}

double work_fraction(std::int64_t finished_steps, int finished_columns, int columns,
                     std::int64_t step_limit) {
    const double done = static_cast<double>(finished_steps);
    const double left =
        static_cast<double>(columns - finished_columns) * static_cast<double>(step_limit);
    // With no steps done and none left the quotient would be 0 / 0; such a job counts as finished.
    return done + left > 0 ? done / (done + left) : 1.0;
}

// The columns, the picture and the flags get their full size here, so workers write to separate
// elements and nothing is reallocated under them. make_unique value-initialises the flags to
// false: each column starts unfinished.
RunningJob::RunningJob(const DiagramJob& job)
    : result{job, std::vector<Orbit>(static_cast<std::size_t>(job.columns)),
             blank_diagram_image(job.columns, job.rows)},
      column_finished(
          std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(job.columns))) {}

bool compute_running_job(RunningJob& running, const RowBands& rows, std::stop_token stop) {
    DiagramResult& result = running.result;
    const std::int64_t step_limit = result.job.steps;
    // Each column is drawn by the worker that computed it as soon as it is done, and lets go of
    // its values then: with a million steps a column holds half a million of them.
    const ColumnSink draw_and_keep = [&](int column, Orbit&& orbit) {
        // The order matters: drawing reads the orbit's values, so it comes before they are
        // dropped, and the move into the result comes last because it empties the orbit.
        draw_orbit_column(result.image, column, orbit, rows);
        const std::int64_t taken = steps_taken(orbit, step_limit);
        drop_unlisted_values(orbit);
        result.columns[static_cast<std::size_t>(column)] = std::move(orbit);
        // The release store pairs with the acquire load in preview() and makes the pixels and the
        // orbit written above visible there. A later write to the column would race with that
        // copy.
        running.column_finished[static_cast<std::size_t>(column)].store(true,
                                                                        std::memory_order_release);
        running.finished_steps.fetch_add(taken);
        running.finished_columns.fetch_add(1);
    };
    // As many workers as the CPUs the process may run on, not the machine's: more would only
    // wait for each other.
    return compute_diagram_columns(diagram_request(result.job), 0, result.job.columns,
                                   std::move(stop), draw_and_keep, nullptr, usable_cpu_count());
}

std::optional<DiagramResult> compute_diagram_result(const DiagramJob& job, std::stop_token stop) {
    RunningJob running(job);
    const RowBands rows(job.range.x_low, job.range.x_high, job.rows);
    if (!compute_running_job(running, rows, std::move(stop))) {
        return std::nullopt;
    }
    // std::move is needed: a member of a local object is not moved implicitly on return, and the
    // whole picture would be copied.
    return std::move(running.result);
}

// The callbacks hold `this`, so the object must stay at its address while job_ can call them.
DiagramComputation::DiagramComputation(ResultHandler on_result, FailureHandler on_failure)
    : on_result_(std::move(on_result)),
      on_failure_(std::move(on_failure)),
      job_(
          QStringLiteral("Not enough memory for the orbit diagram with this many steps"),
          [this](std::shared_ptr<RunningJob> job) { deliver(job); },
          [this](const QString& message) { fail(message); }) {}

double DiagramComputation::work_done() const {
    if (!busy() || !running_) {
        return 0;
    }
    return work_fraction(running_->finished_steps.load(), running_->finished_columns.load(),
                         running_->result.job.columns, running_->result.job.steps);
}

const DiagramImage* DiagramComputation::preview() {
    if (!busy() || !running_) {
        return nullptr;
    }
    const DiagramImage& drawn = running_->result.image;
    for (int column = 0; column < drawn.width; ++column) {
        const auto index = static_cast<std::size_t>(column);
        if (!in_preview_[index] &&
            running_->column_finished[index].load(std::memory_order_acquire)) {
            copy_column(drawn, preview_, column);
            if (coloured_by_period_) {
                tint_column_by_period(preview_, column, running_->result.columns[index]);
            }
            in_preview_[index] = true;
        }
    }
    return &preview_;
}

void DiagramComputation::set_colour_by_period(bool coloured) {
    if (coloured == coloured_by_period_) {
        return;
    }
    coloured_by_period_ = coloured;
    preview_.colours = coloured ? DiagramColours::by_period : DiagramColours::grey;
    // The finished columns are copied again, in the new colours, at the next look.
    std::fill(in_preview_.begin(), in_preview_.end(), false);
}

void DiagramComputation::start(const DiagramJob& job) {
    // The checks and the allocation of the result come before job_.start(), so a throw from them
    // leaves the old job and its preview as they were.
    check_request(diagram_request(job));
    RowBands rows(job.range.x_low, job.range.x_high, job.rows);  // throws for invalid rows
    auto running = std::make_shared<RunningJob>(job);
    // The lambda owns a share of the job, so the memory the worker writes to outlives the reset of
    // running_ in cancel().
    job_.start([running, rows = std::move(rows)](
                   std::stop_token stop) -> std::optional<std::shared_ptr<RunningJob>> {
        if (!compute_running_job(*running, rows, std::move(stop))) {
            return std::nullopt;
        }
        return running;
    });
    running_ = std::move(running);
    preview_ = blank_diagram_image(job.columns, job.rows);
    preview_.colours = coloured_by_period_ ? DiagramColours::by_period : DiagramColours::grey;
    in_preview_.assign(static_cast<std::size_t>(job.columns), false);
}

void DiagramComputation::cancel() {
    job_.cancel();
    running_.reset();
}

void DiagramComputation::deliver(const std::shared_ptr<RunningJob>& job) {
    // Reset before the handler runs, so that a start() called from the handler keeps the job it
    // sets. `job` is another share, so the result survives the reset.
    running_.reset();
    // The worker has ended: the result is the event thread's alone.
    on_result_(std::move(job->result));
}

void DiagramComputation::fail(const QString& message) {
    running_.reset();
    on_failure_(message);
}

}  // namespace cobweb
