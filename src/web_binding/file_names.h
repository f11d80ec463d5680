#pragma once
// The names the desktop's save dialogs suggest, for the page's downloads: the core builds both.

#include <string>

namespace cobweb::web {

// Form1's picture or history ("png", "txt") from the bars' positions: "cobweb-w2.900-x0.50.png".
std::string plot_file_name(int rate_position, int start_position, const std::string& extension);

// The orbit diagram's picture or table ("png", "csv"); the start is named by the start bar's
// position nearest to it, as the diagram window names it: "orbit-diagram-w2.6-3-x0.50.png".
std::string diagram_file_name(double rate_low, double rate_high, double start,
                              const std::string& extension);

// The time series' picture or table: "time-series-w2.9-x0.5-n100-d1e-12.csv".
std::string series_file_name(double rate, double start, double steps, double offset,
                             const std::string& extension);

// The cascade's table: "cascade-depth-12.csv".
std::string cascade_file_name(int depth);

}  // namespace cobweb::web
