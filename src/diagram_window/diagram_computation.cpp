#include "diagram_window/diagram_computation.h"

#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <iterator>
#include <new>

#include "diagram_window/column_text.h"
#include "orbit/diagram_rows.h"

namespace cobweb {
namespace {

// Columns rendered between two looks at the stop: with a million steps a column holds half a
// million values, so a few columns are already a noticeable wait.
constexpr std::size_t render_slice = 4;

// The picture's columns are independent (each pixel column shows one orbit), so it is drawn
// slice by slice into one image with the same pixels as a single render_orbit_diagram.
std::optional<DiagramImage> render_in_slices(std::vector<Orbit>& columns, const DiagramJob& job,
                                             const std::stop_token& stop) {
    DiagramImage image;
    image.width = static_cast<int>(columns.size());
    image.height = job.rows;
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    for (std::size_t first = 0; first < columns.size(); first += render_slice) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const std::size_t end = std::min(columns.size(), first + render_slice);
        const auto slice_begin = columns.begin() + static_cast<std::ptrdiff_t>(first);
        const auto slice_end = columns.begin() + static_cast<std::ptrdiff_t>(end);
        // Moved out and back rather than copied: the values may be many.
        std::vector<Orbit> slice(std::make_move_iterator(slice_begin),
                                 std::make_move_iterator(slice_end));
        const DiagramImage part =
            render_orbit_diagram(slice, job.range.x_low, job.range.x_high, job.rows);
        std::move(slice.begin(), slice.end(), slice_begin);
        for (int row = 0; row < image.height; ++row) {
            std::copy_n(part.pixels.begin() + static_cast<std::ptrdiff_t>(row) * part.width,
                        part.width,
                        image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * image.width +
                            static_cast<std::ptrdiff_t>(first));
        }
    }
    return image;
}

void drop_unlisted_values(std::vector<Orbit>& columns) {
    for (Orbit& orbit : columns) {
        if (orbit.kind != OrbitKind::cycle || orbit.period > listed_cycle_period) {
            std::vector<double>().swap(orbit.values);
        }
    }
}

}  // namespace

std::optional<DiagramResult> compute_diagram_result(const DiagramJob& job, std::stop_token stop,
                                                    std::atomic<int>* columns_done) {
    const DiagramRequest request{job.range.rate_low, job.range.rate_high, job.start, job.steps,
                                 job.columns};
    std::optional<std::vector<Orbit>> columns = compute_diagram(request, stop, columns_done);
    if (!columns) {
        return std::nullopt;
    }
    std::optional<DiagramImage> image = render_in_slices(*columns, job, stop);
    if (!image) {
        return std::nullopt;
    }
    drop_unlisted_values(*columns);
    return DiagramResult{job, std::move(*columns), std::move(*image)};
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
