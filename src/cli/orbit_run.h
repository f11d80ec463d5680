#pragma once
// The orbit diagram computed for the command line: its picture and its table.

#include <optional>
#include <stop_token>
#include <string>

#include "cli/orbit_options.h"
#include "orbit/diagram_image.h"

namespace cobweb {

struct OrbitDiagramRun {
    DiagramImage picture;  // request.diagram.columns x request.height
    std::string table;     // the header and one row per column
};

// Every column's orbit, drawn over the default x range (draw_orbit_column) and listed in the
// table (orbit_table_row). Each column is drawn as soon as its orbit is done, and only what
// its table row needs is kept, so that memory stays bounded whatever the steps and the width:
// a column holds up to `steps` values, and 8000 columns of a million steps would hold 32 GB at
// once. `threads` workers (0: as many as the hardware runs at once) share out the columns;
// each column is computed on its own, so the result does not depend on the number of workers.
// Returns nothing when `stop` is requested before it is done, within a few hundred map steps per
// worker.
// Example: rates 0.5:1.5, start 0.5, 100 steps, 16 x 16 gives 16 columns from w = 0.53125
// to 1.46875, each ending at the fixed point 1 and black in row 3 alone (of the 16 bands of 0 ..
// 4/3, 1 lies in 1 .. 13/12, the fourth from the top).
std::optional<OrbitDiagramRun> run_orbit_diagram(const OrbitDiagramRequest& request,
                                                 std::stop_token stop, unsigned threads = 0);

}  // namespace cobweb
