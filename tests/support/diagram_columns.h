#pragma once
// The orbit diagram whole, for tests and benchmarks that compare or draw every column: taken
// through the program's own path, compute_diagram_columns handing each column to a sink (here
// one that keeps them in column order), and drawn column by column as the program draws it.

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include "numeric/stop_token.h"
#include "orbit/diagram.h"
#include "orbit/diagram_image.h"
#include "plot/row_bands.h"

namespace cobweb::testing {

// The columns first .. first + count - 1 of `request`, in column order; nothing when `stop`
// came before every column was done. Throws as compute_diagram_columns.
inline std::optional<std::vector<Orbit>> kept_columns(const DiagramRequest& request, int first,
                                                      int count, StopToken stop = {},
                                                      std::atomic<int>* columns_done = nullptr,
                                                      unsigned threads = 0) {
    std::vector<Orbit> orbits(static_cast<std::size_t>(count > 0 ? count : 0));
    const ColumnSink keep = [&](int column, Orbit&& orbit) {
        orbits[static_cast<std::size_t>(column - first)] = std::move(orbit);
    };
    if (!compute_diagram_columns(request, first, count, std::move(stop), keep, columns_done,
                                 threads)) {
        return std::nullopt;
    }
    return orbits;
}

// Every column of `request`.
inline std::optional<std::vector<Orbit>> kept_columns(const DiagramRequest& request,
                                                      StopToken stop = {},
                                                      std::atomic<int>* columns_done = nullptr,
                                                      unsigned threads = 0) {
    return kept_columns(request, 0, request.columns, std::move(stop), columns_done, threads);
}

// The picture of `columns` over the values x_low .. x_high in `height` rows, one column at a
// time. Throws as RowBands.
inline DiagramImage drawn_diagram(const std::vector<Orbit>& columns, double x_low, double x_high,
                                  int height) {
    const RowBands rows(x_low, x_high, height);
    DiagramImage image = blank_diagram_image(static_cast<int>(columns.size()), height);
    for (int column = 0; column < image.width; ++column) {
        draw_orbit_column(image, column, columns[static_cast<std::size_t>(column)], rows);
    }
    return image;
}

}  // namespace cobweb::testing
