#include "cli/orbit_run.h"

#include <string>
#include <utility>
#include <vector>

#include "orbit/diagram.h"
#include "orbit/orbit_table.h"

namespace cobweb {

std::optional<OrbitDiagramRun> run_orbit_diagram(const OrbitDiagramRequest& request,
                                                 std::stop_token stop, unsigned threads) {
    const DiagramRequest& diagram = request.diagram;
    check_request(diagram);
    const RowBands picture_rows(default_x_low, default_x_high, request.height);
    OrbitDiagramRun run;
    run.picture = blank_diagram_image(diagram.columns, request.height);
    // Each column is drawn and listed the moment it is done, on the worker that computed it,
    // and its values are let go.
    std::vector<std::string> table_rows(static_cast<std::size_t>(diagram.columns));
    const ColumnSink draw_and_list = [&](int column, Orbit&& orbit) {
        draw_orbit_column(run.picture, column, orbit, picture_rows);
        table_rows[static_cast<std::size_t>(column)] = orbit_table_row(orbit);
    };
    if (!compute_diagram_columns(diagram, 0, diagram.columns, std::move(stop), draw_and_list,
                                 nullptr, threads)) {
        return std::nullopt;
    }
    run.table = orbit_table_header();
    for (const std::string& row : table_rows) {
        run.table += row;
    }
    return run;
}

}  // namespace cobweb
