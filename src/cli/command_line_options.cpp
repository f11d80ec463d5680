#include "cli/command_line_options.h"

#include <QCommandLineParser>

#include "cli/bar_value.h"

namespace cobweb {
namespace {

const QString description = QStringLiteral(
    "Plots the growth map x -> x + w*x*(1 - x) and its cobweb as the window does, without a\n"
    "window or a display, and writes the picture and the history. It does what a user does\n"
    "in the window: rate bar to --rate, b_graph, start bar to --start, b_zeichne.\n"
    "\n"
    "Values are written with \".\" as the decimal point. The numbers in the history use the\n"
    "locale's decimal separator, as the window does; LC_ALL=C gives \".\".\n"
    "\n"
    "Exit status: 0 when everything was written; 1 when the cobweb stopped with an\n"
    "arithmetic error (what was produced up to it is written, the message goes to standard\n"
    "error); 2 for bad arguments or an output that cannot be written (nothing is written).\n"
    "\n"
    "Example: cobweb --rate 2.9 --start 0.5 --picture cobweb.png --history cobweb.txt");

struct Options {
    QCommandLineOption rate{QStringLiteral("rate"),
                            QStringLiteral("Growth rate w, 0 to 3 in steps of 0.005, as the rate "
                                           "bar shows it; draws the graph."),
                            QStringLiteral("w")};
    QCommandLineOption start{QStringLiteral("start"),
                             QStringLiteral("Start value x0, 0 to 2 in steps of 0.01, as the "
                                            "start bar shows it; draws the cobweb. Needs --rate."),
                             QStringLiteral("x0")};
    QCommandLineOption picture{QStringLiteral("picture"),
                               QStringLiteral("Writes the 440 x 440 picture as PNG to <file>."),
                               QStringLiteral("file")};
    QCommandLineOption history{QStringLiteral("history"),
                               QStringLiteral("Writes the history's lines as UTF-8 text to "
                                              "<file>; - writes them to standard output."),
                               QStringLiteral("file")};
};

ParsedArguments refused(const QString& why) {
    return {ParsedArguments::Kind::refused, {}, why};
}

// Every option at most once, every file option with a name.
std::optional<QString> misused_option(const QCommandLineParser& parser, const Options& options) {
    for (const QCommandLineOption* option :
         {&options.rate, &options.start, &options.picture, &options.history}) {
        const QStringList values = parser.values(*option);
        const QString name = QStringLiteral("--") + option->names().front();
        if (values.size() > 1) {
            return name + QStringLiteral(" is given more than once");
        }
        if (values.size() == 1 && values.front().isEmpty()) {
            return name + QStringLiteral(" needs a value");
        }
    }
    if (parser.value(options.picture) == QStringLiteral("-")) {
        return QStringLiteral(
            "--picture needs a file name; only --history writes to standard "
            "output");
    }
    return std::nullopt;
}

ParsedArguments plot_request(const QCommandLineParser& parser, const Options& options) {
    if (!parser.isSet(options.rate)) {
        return refused(parser.isSet(options.start) ? QStringLiteral("--start needs --rate")
                                                   : QStringLiteral("--rate is missing"));
    }
    if (!parser.isSet(options.picture) && !parser.isSet(options.history)) {
        return refused(QStringLiteral("nothing to write: give --picture, --history or both"));
    }
    ParsedArguments parsed{ParsedArguments::Kind::plot, {}, {}};
    const BarPosition rate = bar_position(parser.value(options.rate), rate_bar);
    if (!rate.position) {
        return refused(rate.error);
    }
    parsed.request.rate_position = *rate.position;
    if (parser.isSet(options.start)) {
        const BarPosition start = bar_position(parser.value(options.start), start_bar);
        if (!start.position) {
            return refused(start.error);
        }
        parsed.request.start_position = start.position;
    }
    parsed.request.picture_path = parser.value(options.picture);
    parsed.request.history_path = parser.value(options.history);
    return parsed;
}

}  // namespace

ParsedArguments parse_arguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.rate, options.start, options.picture, options.history});
    if (!parser.parse(arguments)) {
        return refused(parser.errorText());
    }
    if (parser.isSet(help)) {
        return {ParsedArguments::Kind::help, {}, parser.helpText()};
    }
    if (parser.isSet(version)) {
        return {ParsedArguments::Kind::version, {}, {}};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("unexpected argument: ") +
                       parser.positionalArguments().front());
    }
    if (std::optional<QString> misuse = misused_option(parser, options)) {
        return refused(*misuse);
    }
    return plot_request(parser, options);
}

}  // namespace cobweb
