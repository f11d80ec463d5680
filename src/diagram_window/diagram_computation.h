#pragma once
// The diagram computed away from the event thread: one job at a time, a new one stopping the
// old, the result handed back on the event thread.
//
// A job runs the core's diagram on a thread of its own (which spreads the columns over the
// processors), each column drawn into the picture by the worker that computed it as soon as it
// is done, so that even a million steps per column never hold up the window nor fill its
// memory. Its result comes
// back through the owner's event queue: the worker never touches a widget. A result of a job
// that a newer one replaced is dropped. Starting a job or destroying the computation stops the
// running job and waits for it, which takes no longer than a few hundred map steps per
// processor and the drawing of a column.

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "diagram_window/diagram_range.h"
#include "orbit/diagram.h"
#include "orbit/diagram_image.h"

namespace cobweb {

struct DiagramJob {
    DiagramRange range;
    double start = 0.5;
    std::int64_t steps = 1500;
    int columns = 1;
    int rows = 1;

    friend bool operator==(const DiagramJob&, const DiagramJob&) = default;
};

struct DiagramResult {
    DiagramJob job;
    // One per column. Only cycles short enough for the text line keep their values: the
    // picture is drawn already, and the table needs none.
    std::vector<Orbit> columns;
    DiagramImage image;
};

class DiagramComputation : public QObject {
public:
    using ResultHandler = std::function<void(DiagramResult)>;
    using FailureHandler = std::function<void(const QString& message)>;

    DiagramComputation(ResultHandler on_result, FailureHandler on_failure, QObject* parent);
    ~DiagramComputation() override;

    // Stops the running job, if any, and starts this one. The job's arguments are checked
    // before: an invalid job throws std::invalid_argument and leaves the running one going.
    void start(const DiagramJob& job);

    bool busy() const { return busy_; }
    // Finished columns of the running job, readable while it runs.
    int columns_done() const;

private:
    void deliver(std::uint64_t generation, DiagramResult result);
    void fail(std::uint64_t generation, const QString& message);

    ResultHandler on_result_;
    FailureHandler on_failure_;
    // Shared with the job's thread, which may outlive a reset of the counter's owner's view.
    std::shared_ptr<std::atomic<int>> columns_done_;
    std::jthread worker_;
    std::uint64_t generation_ = 0;
    bool busy_ = false;
};

// The job's work from the calling thread: the picture and the slimmed columns.
// Nothing when `stop` is requested first. Throws what the core throws.
std::optional<DiagramResult> compute_diagram_result(const DiagramJob& job, std::stop_token stop,
                                                    std::atomic<int>* columns_done);

}  // namespace cobweb
