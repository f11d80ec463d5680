#include "diagram_window/diagram_computation.h"

#include <QMetaObject>
#include <exception>
#include <new>

#include "diagram_window/column_text.h"
#include "orbit/diagram_rows.h"

namespace cobweb {
namespace {

// Only cycles short enough for the text line keep their values: the picture is drawn already,
// and the table needs none.
void drop_unlisted_values(Orbit& orbit) {
    if (orbit.kind != OrbitKind::cycle || orbit.period > listed_cycle_period) {
        std::vector<double>().swap(orbit.values);
    }
}

}  // namespace

std::optional<DiagramResult> compute_diagram_result(const DiagramJob& job, std::stop_token stop,
                                                    std::atomic<int>* columns_done) {
    const DiagramRequest request{job.range.rate_low, job.range.rate_high, job.start, job.steps,
                                 job.columns};
    const DiagramRows rows(job.range.x_low, job.range.x_high, job.rows);
    DiagramResult result{job, std::vector<Orbit>(static_cast<std::size_t>(job.columns)),
                         blank_diagram_image(job.columns, job.rows)};
    // Each column is drawn by the worker that computed it as soon as it is done, and lets go of
    // its values then: with a million steps a column holds half a million of them.
    const ColumnSink draw_and_keep = [&](int column, Orbit&& orbit) {
        draw_orbit_column(result.image, column, orbit, rows);
        drop_unlisted_values(orbit);
        result.columns[static_cast<std::size_t>(column)] = std::move(orbit);
    };
    if (!compute_diagram_columns(request, 0, job.columns, std::move(stop), draw_and_keep,
                                 columns_done)) {
        return std::nullopt;
    }
    return result;
}

DiagramComputation::DiagramComputation(ResultHandler on_result, FailureHandler on_failure,
                                       QObject* parent)
    : QObject(parent),
      on_result_(std::move(on_result)),
      on_failure_(std::move(on_failure)),
      columns_done_(std::make_shared<std::atomic<int>>(0)) {}

DiagramComputation::~DiagramComputation() {
    worker_ = {};  // requests the stop and joins
}

int DiagramComputation::columns_done() const {
    return columns_done_->load();
}

void DiagramComputation::start(const DiagramJob& job) {
    check_request({job.range.rate_low, job.range.rate_high, job.start, job.steps, job.columns});
    DiagramRows(job.range.x_low, job.range.x_high, job.rows);  // throws for invalid rows
    worker_ = {};
    const std::uint64_t generation = ++generation_;
    columns_done_ = std::make_shared<std::atomic<int>>(0);
    busy_ = true;
    worker_ = std::jthread([this, job, generation, done = columns_done_](std::stop_token stop) {
        try {
            std::optional<DiagramResult> result = compute_diagram_result(job, stop, done.get());
            if (result) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation,
                     moved = std::make_shared<DiagramResult>(std::move(*result))]() mutable {
                        deliver(generation, std::move(*moved));
                    },
                    Qt::QueuedConnection);
            }
        } catch (const std::bad_alloc&) {
            const QString message =
                QStringLiteral("Not enough memory for the orbit diagram with this many steps");
            QMetaObject::invokeMethod(
                this, [this, generation, message] { fail(generation, message); },
                Qt::QueuedConnection);
        } catch (const std::exception& error) {
            const QString message = QString::fromUtf8(error.what());
            QMetaObject::invokeMethod(
                this, [this, generation, message] { fail(generation, message); },
                Qt::QueuedConnection);
        }
    });
}

void DiagramComputation::deliver(std::uint64_t generation, DiagramResult result) {
    if (generation != generation_) {
        return;  // a newer job replaced this one
    }
    busy_ = false;
    on_result_(std::move(result));
}

void DiagramComputation::fail(std::uint64_t generation, const QString& message) {
    if (generation != generation_) {
        return;
    }
    busy_ = false;
    on_failure_(message);
}

}  // namespace cobweb
