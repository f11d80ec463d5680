#pragma once
// The diagram computed away from the event thread, as a BackgroundJob.
//
// A job runs the core's diagram on a thread of its own (which spreads the columns over the
// processors), each column drawn into the picture by the worker that computed it as soon as it
// is done, so that even a million steps per column never hold up the window nor fill its
// memory. While it runs, the event thread copies the finished columns into a preview of its
// own, column by column, each once its worker has let go of it. Stopping a job takes no longer
// than a few hundred map steps per processor and the drawing of a column.

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "orbit/diagram.h"
#include "orbit/diagram_image.h"
#include "orbit/diagram_range.h"
#include "widgets/background_job.h"

namespace cobweb {

class RowBands;

struct DiagramJob {
    DiagramRange range;
    double start = 0.5;
    std::int64_t steps = diagram_steps_default;
    int columns = 1;
    int rows = 1;

    friend bool operator==(const DiagramJob&, const DiagramJob&) = default;
};

// The core's request for a job's columns: its rates, start, steps and width.
DiagramRequest diagram_request(const DiagramJob& job);

struct DiagramResult {
    DiagramJob job;
    // One per column. Only cycles short enough for the text line keep their values: the
    // picture is drawn already, and the table needs none.
    std::vector<Orbit> columns;
    DiagramImage image;
};

inline int column_count(const DiagramResult& result) {
    return static_cast<int>(result.columns.size());
}

// The map steps an orbit took before its column was decided: up to the repetition, up to the
// step that diverged, or all `step_limit` of them.
// Example: a cycle found at step 53 took 53, a column without repetition took step_limit.
std::int64_t steps_taken(const Orbit& orbit, std::int64_t step_limit);

// The share of a job's work that is done, 0 .. 1: the steps the finished columns took against
// those plus the most the unfinished ones may take. Columns that repeat early weigh little, so
// the share does not leap ahead while the columns that take every step are left.
// Example: 86 of 100 columns finished with 1000 steps each, at most 1,000,000 steps a column,
// is 86,000 / (86,000 + 14,000,000), about 0.6 %.
double work_fraction(std::int64_t finished_steps, int finished_columns, int columns,
                     std::int64_t step_limit);

// A job in progress, shared by the worker that fills it and the event thread that watches it.
// A column's pixels and orbit belong to the worker until its flag is set.
struct RunningJob {
    explicit RunningJob(const DiagramJob& job);

    DiagramResult result;
    std::unique_ptr<std::atomic<bool>[]> column_finished;
    std::atomic<int> finished_columns{0};
    std::atomic<std::int64_t> finished_steps{0};
};

class DiagramComputation {
public:
    using ResultHandler = std::function<void(DiagramResult)>;
    using FailureHandler = std::function<void(const QString& message)>;

    DiagramComputation(ResultHandler on_result, FailureHandler on_failure);

    // Stops the running job, if any, and starts this one. The job's arguments are checked
    // before: an invalid job throws std::invalid_argument and leaves the running one going.
    void start(const DiagramJob& job);
    // Stops the running job; its result never comes.
    void cancel();

    bool busy() const { return job_.busy(); }
    // The running job's share of work done (see work_fraction); 0 when none runs.
    double work_done() const;
    // The running job's picture with the columns finished so far, the others blank; none when
    // no job runs. Valid until the next call of any member.
    const DiagramImage* preview();
    // Whether the preview shows the finished columns in their period colours.
    void set_colour_by_period(bool coloured);

private:
    void deliver(const std::shared_ptr<RunningJob>& job);
    void fail(const QString& message);

    ResultHandler on_result_;
    FailureHandler on_failure_;
    std::shared_ptr<RunningJob> running_;
    DiagramImage preview_;
    std::vector<bool> in_preview_;
    bool coloured_by_period_ = false;
    // Last: it stops and joins the worker before the rest goes.
    BackgroundJob<std::shared_ptr<RunningJob>> job_;
};

// The job's work from the calling thread, into `running`. False when `stop` is requested
// first. Throws what the core throws.
bool compute_running_job(RunningJob& running, const RowBands& rows, std::stop_token stop);

// The same for a job of its own: the picture and the slimmed columns, or nothing when stopped.
std::optional<DiagramResult> compute_diagram_result(const DiagramJob& job, std::stop_token stop);

}  // namespace cobweb
