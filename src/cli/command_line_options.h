#pragma once
// The command line's options and what a given list of arguments asks for.

#include <QString>
#include <QStringList>
#include <optional>

#include "cli/cascade_options.h"
#include "cli/orbit_options.h"
#include "cli/time_series_options.h"

namespace cobweb {

struct PlotRequest {
    int rate_position = 0;
    std::optional<int> start_position;
    // The iterate curve f^K drawn over the graph; none when not given.
    std::optional<int> iterations;
    QString picture_path;  // empty: no picture
    QString history_path;  // empty: no history; "-": standard output
};

struct ParsedArguments {
    enum class Kind { help, version, plot, orbit_diagram, time_series, cascade, refused };
    Kind kind = Kind::refused;
    PlotRequest request;
    // The help text, or why the arguments were refused.
    QString text;
    OrbitDiagramRequest orbit_request;
    CascadeRequest cascade_request;
    TimeSeriesCommand time_series_command;
};

// Reads the program's arguments (the first is the program itself). Refuses unknown options,
// missing or repeated values, values no bar can show, --start without --rate, and a request
// that writes nothing. Example: {"cobweb", "--rate", "2.9", "--picture", "a.png"} asks for a
// plot with rate position 580 and no cobweb. The orbit diagram's options go only with
// --orbit-diagram, the cobweb's (--rate, --picture, --history, --iterate) only without it;
// --start is the start of either. --time-series takes the cobweb's --rate and --start (both
// needed), --steps, --size and --table as the diagram does, and --offset of its own. --cascade
// takes only --depth and --table.
ParsedArguments parse_arguments(const QStringList& arguments);

}  // namespace cobweb
