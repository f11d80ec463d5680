#include "cli/orbit_run.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "orbit/column_rates.h"
#include "orbit/orbit_table.h"

namespace cobweb {
namespace {

unsigned worker_count(unsigned threads) {
    return threads != 0 ? threads : std::max(1U, std::thread::hardware_concurrency());
}

// Columns first .. first + count - 1 of the request, each computed alone by whichever worker
// is free.
std::vector<Orbit> compute_band(const DiagramRequest& request, int first, int count,
                                unsigned workers) {
    std::vector<Orbit> band(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::mutex failure_mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
                const double w =
                    column_rate(request.rate_low, request.rate_high, request.columns, first + i);
                band[static_cast<std::size_t>(i)] = compute_orbit(w, request.start, request.steps);
            }
        } catch (...) {
            const std::lock_guard lock(failure_mutex);
            failure = failure ? failure : std::current_exception();
            next = count;  // the others stop taking columns
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < std::min(workers, static_cast<unsigned>(count)); ++i) {
            helpers.emplace_back(work);
        }
        work();  // this thread is one of the workers
    }            // the helpers join here
    if (failure) {
        std::rethrow_exception(failure);
    }
    return band;
}

// The band's own picture, one column per orbit, copied into its place in the whole picture.
void draw_band(DiagramImage& picture, int first, const std::vector<Orbit>& band) {
    const DiagramImage part =
        render_orbit_diagram(band, default_x_low, default_x_high, picture.height);
    for (int row = 0; row < part.height; ++row) {
        const auto from = part.pixels.begin() + static_cast<std::ptrdiff_t>(row) * part.width;
        const auto to =
            picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width + first;
        std::copy(from, from + part.width, to);
    }
}

}  // namespace

OrbitDiagramRun run_orbit_diagram(const OrbitDiagramRequest& request, unsigned threads,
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
        const std::vector<Orbit> band = compute_band(diagram, first, count, workers);
        draw_band(run.picture, first, band);
        for (const Orbit& orbit : band) {
            run.table += orbit_table_row(orbit);
        }
    }
    return run;
}

}  // namespace cobweb
