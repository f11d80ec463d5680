#pragma once
// The orbit diagram computed for the command line: its picture and its table.

#include <string>

#include "cli/orbit_options.h"
#include "orbit/diagram_image.h"

namespace cobweb {

struct OrbitDiagramRun {
    DiagramImage picture;  // request.diagram.columns x request.height
    std::string table;     // the header and one row per column
};

// Every column's orbit, drawn over the default x range and listed in the table: the same
// pixels and rows as render_orbit_diagram and orbit_table_row give for compute_diagram's
// orbits. The columns are worked out in bands of a few at a time, so that memory stays
// bounded whatever the steps and the width: a column holds up to `steps` values, and 8000
// columns of a million steps would hold 32 GB at once. Within a band, `threads` workers
// (0: as many as the hardware runs at once) take one column at a time; each column is
// computed on its own, so the result does not depend on the number of workers.
// Example: rates 0:3, start 0.5, 1500 steps, 800 x 500 gives a picture whose column 0
// (w = 0.001875) is black in row 125 only, where the fixed point 1 lies.
OrbitDiagramRun run_orbit_diagram(const OrbitDiagramRequest& request, unsigned threads = 0);

}  // namespace cobweb
