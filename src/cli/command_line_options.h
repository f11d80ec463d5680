#pragma once
// What a given list of arguments asks for.

#include <QString>
#include <QStringList>
#include <variant>

#include "cli/cascade_options.h"
#include "cli/orbit_options.h"
#include "cli/time_series_options.h"
#include "settings/plot_settings.h"

namespace cobweb {

// The graph and the cobweb as the command line asks for them: the bars' positions and the
// iterate curve (settings/plot_settings.h) and the files it writes.
struct PlotRequest : PlotSettings {
    QString picture_path;  // empty: no picture
    QString history_path;  // empty: no history; "-": standard output
};

struct HelpRequest {
    QString text;
};

struct VersionRequest {};

// Why the arguments were refused.
struct Refusal {
    QString text;
};

using ParsedArguments = std::variant<Refusal, HelpRequest, VersionRequest, PlotRequest,
                                     OrbitDiagramRequest, TimeSeriesCommand, CascadeRequest>;

// Reads the program's arguments (the first is the program itself). Refuses unknown options,
// missing or repeated values, values no bar can show, --start without --rate, and a request
// that writes nothing. Example: {"cobweb", "--rate", "2.9", "--picture", "a.png"} asks for a
// PlotRequest with rate position 580 and no cobweb. The orbit diagram's options go only with
// --orbit-diagram, the cobweb's (--rate, --picture, --history, --iterate) only without it;
// --start is the start of either. --time-series takes the cobweb's --rate and --start (both
// needed), --steps, --size and --table as the diagram does, and --offset of its own. --cascade
// takes only --depth and --table. Every rule but those of the files is the settings' own
// (settings/option_rules.h and the readers there), which the page shares.
ParsedArguments parse_arguments(const QStringList& arguments);

}  // namespace cobweb
