#include "cli/orbit_run.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "orbit/orbit_table.h"

namespace cobweb {
namespace {

unsigned worker_count(unsigned threads) {
    return threads != 0 ? threads : std::max(1U, std::thread::hardware_concurrency());
}

// task(0) .. task(count - 1), each done once by whichever of `workers` threads is free; this
// thread is one of them. (The columns' orbits are shared out by the core's diagram; this
// shares out the drawing of a band.) The first exception thrown stops the others taking tasks and
// is thrown again here once all have finished.
void run_on_workers(unsigned workers, int count, const std::function<void(int)>& task) {
    std::atomic<int> next{0};
    std::mutex failure_mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
                task(i);
            }
        } catch (...) {
            const std::lock_guard lock(failure_mutex);
            failure = failure ? failure : std::current_exception();
            next = count;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < std::min(workers, static_cast<unsigned>(count)); ++i) {
            helpers.emplace_back(work);
        }
        work();
    }  // the helpers join here
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Columns drawn as a picture of their own, copied into their place in the whole picture.
void draw_columns(DiagramImage& picture, int first, std::vector<Orbit> columns) {
    const DiagramImage part =
        render_orbit_diagram(columns, default_x_low, default_x_high, picture.height);
    for (int row = 0; row < part.height; ++row) {
        const auto from = part.pixels.begin() + static_cast<std::ptrdiff_t>(row) * part.width;
        const auto to =
            picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width + first;
        std::copy(from, from + part.width, to);
    }
}

// The band drawn in one slice of columns per worker: each image column depends on its own
// orbit alone, so the slices give the pixels one picture of the band would.
void draw_band(DiagramImage& picture, int first, std::vector<Orbit>& band, unsigned workers) {
    const int count = static_cast<int>(band.size());
    const int slices = static_cast<int>(std::min(workers, static_cast<unsigned>(count)));
    run_on_workers(workers, slices, [&](int slice) {
        const int begin = count * slice / slices;
        const int end = count * (slice + 1) / slices;
        draw_columns(picture, first + begin,
                     std::vector<Orbit>(std::make_move_iterator(band.begin() + begin),
                                        std::make_move_iterator(band.begin() + end)));
    });
}

}  // namespace

std::optional<OrbitDiagramRun> run_orbit_diagram(const OrbitDiagramRequest& request,
                                                 std::stop_token stop, unsigned threads,
                                                 std::int64_t band_values) {
    const DiagramRequest& diagram = request.diagram;
    check_request(diagram);
    OrbitDiagramRun run;
    run.picture.width = diagram.columns;
    run.picture.height = request.height;
    run.picture.pixels.resize(static_cast<std::size_t>(diagram.columns) *
                              static_cast<std::size_t>(request.height));
    run.table = orbit_table_header();
    const unsigned workers = worker_count(threads);
    // A column holds at most `steps` values: a cycle's (found by step `steps` at the latest)
    // or the last half of the orbit.
    const int band_columns = static_cast<int>(std::min<std::int64_t>(
        std::max<std::int64_t>(band_values / diagram.steps, workers), diagram.columns));
    for (int first = 0; first < diagram.columns; first += band_columns) {
        const int count = std::min(band_columns, diagram.columns - first);
        std::optional<std::vector<Orbit>> computed =
            compute_diagram_columns(diagram, first, count, stop, nullptr, workers);
        if (!computed) {
            return std::nullopt;
        }
        std::vector<Orbit>& band = *computed;
        for (const Orbit& orbit : band) {
            run.table += orbit_table_row(orbit);
        }
        draw_band(run.picture, first, band, workers);
    }
    return run;
}

}  // namespace cobweb
