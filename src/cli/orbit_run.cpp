#include "cli/orbit_run.h"

#include <utility>
#include <vector>

#include "orbit/diagram.h"
#include "orbit/orbit_table.h"

namespace cobweb {

std::optional<OrbitDiagramRun> run_orbit_diagram(const OrbitDiagramRequest& request,
                                                 std::stop_token stop, unsigned threads) {
    const DiagramRequest& diagram = request.diagram;
    check_request(diagram);
    const DiagramRows rows(default_x_low, default_x_high, request.height);
    OrbitDiagramRun run;
    run.picture = blank_diagram_image(diagram.columns, request.height);
    // Each column is drawn the moment it is done and keeps only what its table row needs.
    std::vector<Orbit> listed(static_cast<std::size_t>(diagram.columns));
    const ColumnSink draw_and_list = [&](int column, Orbit&& orbit) {
        draw_orbit_column(run.picture, column, orbit, rows);
        orbit.values = std::vector<double>();  // releases the memory, which = {} would keep
        listed[static_cast<std::size_t>(column)] = std::move(orbit);
    };
    if (!compute_diagram_columns(diagram, 0, diagram.columns, std::move(stop), draw_and_list,
                                 nullptr, threads)) {
        return std::nullopt;
    }
    run.table = orbit_table_header();
    for (const Orbit& orbit : listed) {
        run.table += orbit_table_row(orbit);
    }
    return run;
}

}  // namespace cobweb
