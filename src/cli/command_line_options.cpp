/*
 * Turns the argument list into one request, or into a refusal with its reason. Qt's parser splits
 * the options; the shared rules then check how often and with which view each was given, and the
 * view chosen picks the function that reads the values into its request. Checks run from the
 * general to the particular and the first that fails is the one reported, so their order decides
 * which message the user sees. Nothing is opened or written here: files are only compared by path.
 */
#include "cli/command_line_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "cli/option_set.h"
#include "settings/option_rules.h"

namespace cobweb {
namespace {

const QString standard_output = QStringLiteral("-");

// Whether two output paths name one file, so that the second write would replace the first:
// the same absolute path once "." and ".." are resolved, or an existing file reached both ways
// (through a link, say). "-" is standard output, not a file.
bool same_file(const QString& a, const QString& b) {
    // An empty path is an output not asked for, so two empty ones do not clash.
    if (a.isEmpty() || b.isEmpty() || a == standard_output || b == standard_output) {
        return false;
    }
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Compares the text of the paths, so it also works for files that do not exist yet:
    // "out/../a.png" and "a.png" are one.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath())) {
        return true;
    }
    // Both must exist, because canonicalFilePath() is empty for a missing file and two missing
    // files would otherwise compare equal.
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

QString same_file_refusal(const char* first, const char* second, const QString& path) {
    return QStringLiteral("%1 and %2 name the same file: %3")
        .arg(QLatin1String(first), QLatin1String(second), path);
}

// Two overloads, because the checks made here word their reasons as QString and the settings'
// readers as std::string.
Refusal refused(const QString& why) {
    return {why};
}

Refusal refused(const std::string& why) {
    return {QString::fromStdString(why)};
}

// Every option given, as often as given, in the order the help lists them: a switch with an
// empty value, once for each time it is named.
std::vector<OptionText> given_options(const QCommandLineParser& parser, const Options& options) {
    std::vector<OptionText> given;
    const QStringList found = parser.optionNames();
    for (const QCommandLineOption* option : options.all()) {
        const std::string name = option->names().front().toStdString();
        if (option->valueName().isEmpty()) {
            // A switch has no values to go through, so its occurrences are counted among the names
            // found.
            for (qsizetype i = 0; i < found.count(option->names().front()); ++i) {
                given.push_back({name, {}});
            }
            continue;
        }
        // parser.values() keeps repeats: "--rate 2 --rate 3" gives two entries, which lets the
        // rules see an option given twice.
        for (const QString& value : parser.values(*option)) {
            given.push_back({name, value.toStdString()});
        }
    }
    return given;
}

// The value given for `option`, or none when it is not given.
std::optional<std::string> given(const QCommandLineParser& parser,
                                 const QCommandLineOption& option) {
    // Keeps an option left out apart from one given an empty value, since parser.value() gives an
    // empty string for both.
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    return parser.value(option).toStdString();
}

// A picture and a table, each a file; only the table may go to standard output.
std::optional<QString> unusable_files(const char* picture_option, const QString& picture,
                                      const QString& table) {
    if (picture == standard_output) {
        return QStringLiteral("%1 needs a file name; only --table writes to standard output")
            .arg(QLatin1String(picture_option));
    }
    if (same_file(picture, table)) {
        return same_file_refusal(picture_option, "--table", table);
    }
    return std::nullopt;
}

ParsedArguments orbit_diagram_request(const QCommandLineParser& parser, const Options& options) {
    OrbitDiagramRequest request;
    request.picture_path = parser.value(options.orbit_diagram);
    request.table_path = parser.value(options.table);
    if (std::optional<QString> error =
            unusable_files("--orbit-diagram", request.picture_path, request.table_path)) {
        return refused(*error);
    }
    const OrbitSettingTexts texts{given(parser, options.rates), given(parser, options.start),
                                  given(parser, options.steps), given(parser, options.size)};
    // The reader fills the settings part of the request, which already holds the paths.
    if (std::optional<std::string> error = read_orbit_settings(texts, request)) {
        return refused(*error);
    }
    return request;
}

ParsedArguments cascade_request(const QCommandLineParser& parser, const Options& options) {
    CascadeRequest request;
    request.table_path = parser.value(options.table);
    // Without --depth the request keeps the depth it was constructed with.
    if (parser.isSet(options.depth)) {
        if (std::optional<std::string> error =
                read_cascade_depth(parser.value(options.depth).toStdString(), request)) {
            return refused(*error);
        }
    }
    return request;
}

ParsedArguments time_series_request(const QCommandLineParser& parser, const Options& options) {
    TimeSeriesCommand command;
    command.picture_path = parser.value(options.time_series);
    command.table_path = parser.value(options.table);
    if (std::optional<QString> error =
            unusable_files("--time-series", command.picture_path, command.table_path)) {
        return refused(*error);
    }
    const TimeSeriesSettingTexts texts{given(parser, options.rate), given(parser, options.start),
                                       given(parser, options.steps), given(parser, options.offset),
                                       given(parser, options.size)};
    if (std::optional<std::string> error = read_time_series_settings(texts, command)) {
        return refused(*error);
    }
    return command;
}

ParsedArguments plot_request(const QCommandLineParser& parser, const Options& options) {
    const PlotSettingTexts texts{given(parser, options.rate), given(parser, options.start),
                                 given(parser, options.iterate)};
    // Missing options are reported first, before any value is read.
    if (std::optional<std::string> missing = missing_plot_option(texts)) {
        return refused(*missing);
    }
    if (!parser.isSet(options.picture) && !parser.isSet(options.history)) {
        return refused(QStringLiteral("nothing to write: give --picture, --history or both"));
    }
    PlotRequest request;
    if (std::optional<std::string> error = read_plot_bars(texts, request)) {
        return refused(*error);
    }
    // Checked before the value of --iterate is read, so without a picture that is the reason given
    // even when the value is bad too.
    if (texts.iterate && !parser.isSet(options.picture)) {
        return refused(QStringLiteral("--iterate needs --picture"));
    }
    if (std::optional<std::string> error = read_plot_iterate(texts, request)) {
        return refused(*error);
    }
    request.picture_path = parser.value(options.picture);
    request.history_path = parser.value(options.history);
    // The history may be "-", which same_file() never matches with the picture.
    if (same_file(request.picture_path, request.history_path)) {
        return refused(same_file_refusal("--picture", "--history", request.history_path));
    }
    return request;
}

// What the options ask for once each is given well and in its place.
ParsedArguments view_request(View view, const QCommandLineParser& parser, const Options& options) {
    switch (view) {
        case View::cascade:
            return cascade_request(parser, options);
        case View::time_series:
            return time_series_request(parser, options);
        case View::orbit_diagram:
            return orbit_diagram_request(parser, options);
        case View::plot:
            // The plot leaves the switch for the return below, so every path returns a request.
            break;
    }
    return plot_request(parser, options);
}

}  // namespace

ParsedArguments parse_arguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(program_description());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    for (const QCommandLineOption* option : options.all()) {
        parser.addOption(*option);
    }
    // parse() only reports a failure, where process() would print the message and end the program
    // itself; the caller chooses the output and the exit status.
    if (!parser.parse(arguments)) {
        return refused(parser.errorText());
    }
    // Help comes before version and before the checks below, so it is answered even beside a stray
    // argument or a misplaced option, but not beside an unknown one, which has already failed the
    // parse.
    if (parser.isSet(help)) {
        return HelpRequest{parser.helpText()};
    }
    if (parser.isSet(version)) {
        return VersionRequest{};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("unexpected argument: ") +
                       parser.positionalArguments().front());
    }
    // The rules shared with the settings know nothing of Qt's parser, so they get the options as
    // plain name and value pairs.
    const std::vector<OptionText> given = given_options(parser, options);
    if (std::optional<std::string> misuse = misused_option(given)) {
        return refused(*misuse);
    }
    // The value is empty when --picture is not given, so this passes for the other views.
    if (parser.value(options.picture) == standard_output) {
        return refused(QStringLiteral(
            "--picture needs a file name; only --history writes to standard output"));
    }
    // The view follows from which options are present; only then can it be told which of them are
    // out of place.
    const View view = view_of(given);
    if (std::optional<std::string> misplaced = misplaced_option(view, given)) {
        return refused(*misplaced);
    }
    return view_request(view, parser, options);
}

}  // namespace cobweb
