#pragma once
// The command line's options and what a given list of arguments asks for.

#include <QString>
#include <QStringList>
#include <optional>

namespace cobweb {

struct PlotRequest {
    int rate_position = 0;
    std::optional<int> start_position;
    QString picture_path;  // empty: no picture
    QString history_path;  // empty: no history; "-": standard output
};

struct ParsedArguments {
    enum class Kind { help, version, plot, refused };
    Kind kind = Kind::refused;
    PlotRequest request;
    // The help text, or why the arguments were refused.
    QString text;
};

// Reads the program's arguments (the first is the program itself). Refuses unknown options,
// missing or repeated values, values no bar can show, --start without --rate, and a request
// that writes nothing. Example: {"cobweb", "--rate", "2.9", "--picture", "a.png"} asks for a
// plot with rate position 580 and no cobweb.
ParsedArguments parse_arguments(const QStringList& arguments);

}  // namespace cobweb
