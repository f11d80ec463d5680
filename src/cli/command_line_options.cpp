/*
 * Turns the argument list into one ParsedArguments: a command with its request filled in, or a
 * refusal with its message. parse_arguments registers the options, runs the checks common to every
 * command, then picks the command by a fixed order of tests and hands over to that command's own
 * function. Those functions refuse options that do not belong, copy the paths and pass the
 * remaining texts to the readers of the single settings. They lean on the checks made before them,
 * so the order of the tests is part of the behaviour. Nothing is printed or opened here.
 */
#include "cli/command_line_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <array>

#include "cli/bar_value.h"
#include "cli/iterate_option.h"
#include "orbit/diagram.h"

namespace cobweb {
namespace {

// The parser shows this text as it stands, with no arg call to fill in numbers. The ranges, CSV
// columns and exit statuses in it are therefore plain words, which have to be edited by hand when
// the code they describe changes.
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
    "Example: cobweb --rate 2.9 --start 0.5 --picture cobweb.png --history cobweb.txt\n"
    "\n"
    "With --iterate K the picture also shows the iterate curve f^K, K steps of the map at\n"
    "each x, drawn over the graph and under the cobweb: where it crosses the diagonal lie\n"
    "the points of the cycles of length K.\n"
    "\n"
    "Example: cobweb --rate 2.4 --start 0.3 --iterate 2 --picture f2.png\n"
    "\n"
    "With --orbit-diagram it draws the orbit diagram instead: for each column's rate w the\n"
    "values where the orbit from x0 ends (its cycle, or the last half of its steps), x from 0\n"
    "at the bottom to 4/3 at the top, and with --table lists each column as CSV: w, kind\n"
    "(cycle, none, diverges), period, repeat_step, x_min, x_max, lyapunov, rounding_period,\n"
    "attracting (yes or no for a cycle).\n"
    "Its rates and start take any number of digits and are rounded to the nearest double.\n"
    "It does not go with --rate, --picture, --history or --iterate. Ctrl+C (or SIGTERM,\n"
    "SIGHUP) stops it: nothing is written, and the exit status is 128 + the signal's\n"
    "number.\n"
    "\n"
    "Example: cobweb --orbit-diagram orbits.png --rates 2.8:3 --table orbits.csv\n"
    "\n"
    "With --cascade it measures the period-doubling cascade instead: the rates w_k where\n"
    "period 2^k begins, the superstable rates s_k where the cycle of period 2^k runs through\n"
    "the curve's top, the ratios delta_k and alpha_k that approach Feigenbaum's constants, and\n"
    "the period-3 window's onset, superstable rate and doubling, each by Newton's method in the\n"
    "program's 64-bit-mantissa arithmetic. It prints a table, or with --table writes CSV:\n"
    "kind, k, period, w, delta, alpha. Exit status 1 when the arithmetic cannot reach the\n"
    "depth asked for: the rates found are written, and standard error says why.\n"
    "\n"
    "Example: cobweb --cascade --depth 14 --table cascade.csv\n"
    "\n"
    "With --time-series it draws one orbit step by step instead: x_n against n from the\n"
    "start bar's x0 at the rate bar's w, with the cobweb's own values, and the histogram of\n"
    "the visited values beside it. --offset D adds a second start x0 + D and, below, the\n"
    "strip of log10 |x_n - x'_n| with the slope the Lyapunov exponent predicts. With --table\n"
    "it lists the steps as CSV: n, x, x_offset, distance.\n"
    "\n"
    "Example: cobweb --time-series series.png --rate 2.9 --start 0.5 --offset 1e-12");

// The options as objects, used both to register them with the parser and to ask it for their
// values afterwards. A third constructor argument names a value and makes the option take one;
// without it the option is a switch.
struct Options {
    // Two commands read this text in their own way: plot_request turns it into a bar position
    // itself, while time_series_request passes it on to read_time_series_settings.
    QCommandLineOption rate{QStringLiteral("rate"),
                            QStringLiteral("Growth rate w, 0 to 3 in steps of 0.005, as the rate "
                                           "bar shows it; draws the graph, or sets the time "
                                           "series' rate."),
                            QStringLiteral("w")};
    QCommandLineOption start{QStringLiteral("start"),
                             QStringLiteral("Start value x0, 0 to 2 in steps of 0.01, as the "
                                            "start bar shows it; draws the cobweb. Needs --rate. "
                                            "For the orbit diagram any value 0 to 2 (default "
                                            "0.5); for the time series a start bar value, "
                                            "needed."),
                             QStringLiteral("x0")};
    QCommandLineOption picture{QStringLiteral("picture"),
                               QStringLiteral("Writes the 440 x 440 picture as PNG to <file>."),
                               QStringLiteral("file")};
    QCommandLineOption history{QStringLiteral("history"),
                               QStringLiteral("Writes the history's lines as UTF-8 text to "
                                              "<file>; - writes them to standard output."),
                               QStringLiteral("file")};
    QCommandLineOption iterate{QStringLiteral("iterate"),
                               QStringLiteral("Draws the iterate curve f^K, K = 2 to 8, over the "
                                              "graph into --picture."),
                               QStringLiteral("K")};
    QCommandLineOption orbit_diagram{QStringLiteral("orbit-diagram"),
                                     QStringLiteral("Draws the orbit diagram and writes it as PNG "
                                                    "to <file>."),
                                     QStringLiteral("file")};
    QCommandLineOption rates{QStringLiteral("rates"),
                             QStringLiteral("The orbit diagram's rates: its columns span A to B, "
                                            "0 <= A < B <= 3 (default 0:3)."),
                             QStringLiteral("A:B")};
    // Each arg call replaces the lowest-numbered marker still left, so the calls must stand in the
    // order %1 to %6. Taking the limits from the constants keeps the help in step with them.
    QCommandLineOption steps{
        QStringLiteral("steps"),
        QStringLiteral("The orbit diagram's step limit per column, %1 to %2 (default %3); the "
                       "time series' last step N, %4 to %5 (default %6).")
            .arg(diagram_steps_min)
            .arg(diagram_steps_max)
            .arg(diagram_steps_default)
            .arg(time_series_steps_min)
            .arg(time_series_steps_max)
            .arg(time_series_steps_default),
        QStringLiteral("N")};
    // The orbit diagram's default size is read from default-constructed requests, so the help
    // shows the very numbers that apply when --size is absent.
    QCommandLineOption size{
        QStringLiteral("size"),
        QStringLiteral("The picture's width and height in pixels for the orbit diagram (its "
                       "width is its number of columns), each %1 to %2 (default %3x%4), and "
                       "for the time series, each %5 to %6 (default %7x%8).")
            .arg(orbit_size_min)
            .arg(orbit_size_max)
            .arg(DiagramRequest{}.columns)
            .arg(OrbitDiagramRequest{}.height)
            .arg(time_series_size_min)
            .arg(time_series_size_max)
            .arg(time_series_default_width)
            .arg(time_series_default_height),
        QStringLiteral("WxH")};
    // Shared by three commands; plot_request does not read it, so parse_arguments refuses it
    // before a plot is tried.
    QCommandLineOption table{QStringLiteral("table"),
                             QStringLiteral("Writes the orbit diagram's columns, the time series' "
                                            "steps or the cascade's rows as CSV to <file>; - "
                                            "writes them to standard output."),
                             QStringLiteral("file")};
    // A switch: it has no value name, so it is asked for with isSet, and a repetition shows only
    // in the parser's list of option names.
    QCommandLineOption cascade{QStringLiteral("cascade"),
                               QStringLiteral("Measures the period-doubling cascade and prints "
                                              "its rates, delta and alpha.")};
    QCommandLineOption depth{QStringLiteral("depth"),
                             QStringLiteral("The cascade's depth: periods up to 2^K, %1 to %2 "
                                            "(default %3).")
                                 .arg(cascade_depth_min)
                                 .arg(cascade_depth_max)
                                 .arg(cascade_depth_default),
                             QStringLiteral("K")};

    QCommandLineOption time_series{QStringLiteral("time-series"),
                                   QStringLiteral("Draws the time series of the orbit from "
                                                  "--start at --rate and writes it as PNG to "
                                                  "<file>."),
                                   QStringLiteral("file")};
    // One arg call fills every %1, so the same limit appears with and without the minus sign.
    QCommandLineOption offset{
        QStringLiteral("offset"),
        QStringLiteral("The time series' second start x0 + D: D a decimal (1e-12 and the like "
                       "too), -%1 to %1, read as the nearest double; x0 + D must lie in 0 to "
                       "%2.")
            .arg(time_series_offset_max)
            .arg(time_series_start_max),
        QStringLiteral("D")};

    // The pointers lead into this object and hold only while it lives. A new option must be added
    // here as well as above, or it is neither registered nor checked for repetition. The size must
    // grow with the list: too small does not compile, and too large leaves a null pointer at the
    // end, which the loops would dereference.
    std::array<const QCommandLineOption*, 14> all() const {
        return {&rate,  &start, &picture, &history, &iterate, &orbit_diagram, &rates,
                &steps, &size,  &table,   &cascade, &depth,   &time_series,   &offset};
    }
};

// Each option has a single name, so the front one is the name the user typed, here with its dashes
// for a message.
QString option_name(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().front();
}

// Whether two output paths name one file, so that the second write would replace the first:
// the same absolute path once "." and ".." are resolved, or an existing file reached both ways
// (through a link, say). "-" is standard output, not a file.
bool same_file(const QString& a, const QString& b) {
    // An empty path stands for an output that was not asked for, so it cannot clash with anything.
    if (a.isEmpty() || b.isEmpty() || a == QStringLiteral("-") || b == QStringLiteral("-")) {
        return false;
    }
    const QFileInfo first(a);
    const QFileInfo second(b);
    // This compares text only and works for files that do not exist yet: "a.png" and "./a.png"
    // come out equal. Links are not followed here.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath())) {
        return true;
    }
    // canonicalFilePath gives an empty string for a file that does not exist, so without the two
    // exists tests a pair of new files with different names would compare as equal.
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

QString same_file_refusal(const char* first, const char* second, const QString& path) {
    // The three texts go in with a single arg call, so a "%1" or "%2" inside the path is left
    // alone. Chained calls could replace it.
    return QStringLiteral("%1 and %2 name the same file: %3")
        .arg(QLatin1String(first), QLatin1String(second), path);
}

// The braces fill ParsedArguments by position. The third place is the text, which run_command_line
// prints to standard error for a refusal.
ParsedArguments refused(const QString& why) {
    return {ParsedArguments::Kind::refused, {}, why, {}, {}};
}

// Every option at most once, every file option with a name.
std::optional<QString> misused_option(const QCommandLineParser& parser, const Options& options) {
    // This list holds a name once for every time it was given, so "--cascade --cascade" counts two
    // although the switch has no values.
    const QStringList found = parser.optionNames();
    for (const QCommandLineOption* option : options.all()) {
        const QStringList values = parser.values(*option);
        const QString name = option_name(*option);
        // A switch has no values to count; the names found count it.
        if (values.size() > 1 || found.count(option->names().front()) > 1) {
            return name + QStringLiteral(" is given more than once");
        }
        // "--table=" arrives as one empty value. It must be caught here because later code takes
        // an empty path to mean that no such output is wanted.
        if (values.size() == 1 && values.front().isEmpty()) {
            return name + QStringLiteral(" needs a value");
        }
    }
    // This runs before a command is chosen, so "--picture -" gets this message even beside
    // --cascade or another command that would refuse --picture anyway.
    if (parser.value(options.picture) == QStringLiteral("-")) {
        return QStringLiteral(
            "--picture needs a file name; only --history writes to standard "
            "output");
    }
    return std::nullopt;
}

// The value given for `option`, or a null string when it is not given.
QString given(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // Empty values were already refused by misused_option, so an empty text from here means that
    // the option is absent.
    return parser.isSet(option) ? parser.value(option) : QString();
}

// Builds the orbit diagram's request. Only four options need refusing: --cascade and --time-series
// would have been chosen earlier, and a stray --depth or --offset was turned away on the way here.
// What remains besides --orbit-diagram itself is --start, --rates, --steps, --size and --table.
ParsedArguments orbit_diagram_request(const QCommandLineParser& parser, const Options& options) {
    for (const QCommandLineOption* cobweb_option :
         {&options.rate, &options.picture, &options.history, &options.iterate}) {
        if (parser.isSet(*cobweb_option)) {
            return refused(option_name(*cobweb_option) +
                           QStringLiteral(" does not go with --orbit-diagram"));
        }
    }
    ParsedArguments parsed{ParsedArguments::Kind::orbit_diagram, {}, {}, {}, {}};
    // A reference into parsed, so the paths and settings written below are part of what is
    // returned.
    OrbitDiagramRequest& request = parsed.orbit_request;
    request.picture_path = parser.value(options.orbit_diagram);
    if (request.picture_path == QStringLiteral("-")) {
        return refused(QStringLiteral(
            "--orbit-diagram needs a file name; only --table writes to standard output"));
    }
    request.table_path = parser.value(options.table);
    // Without --table the second path is empty and same_file answers no; the same holds for "-",
    // which is a valid place for the table.
    if (same_file(request.picture_path, request.table_path)) {
        return refused(same_file_refusal("--orbit-diagram", "--table", request.table_path));
    }
    // Filled by position, in the order rates, start, steps, size. All four are strings, so a
    // swapped pair would still compile.
    const OrbitSettingTexts texts{given(parser, options.rates), given(parser, options.start),
                                  given(parser, options.steps), given(parser, options.size)};
    if (std::optional<QString> error = read_orbit_settings(texts, request)) {
        return refused(*error);
    }
    return parsed;
}

// Builds the cascade's request. --cascade is tested before the other commands, so this function
// has to refuse those too: "--cascade --time-series a.png" ends here with a message about
// --time-series. Besides --cascade only --table and --depth are left over. There is no picture, so
// no pair of paths needs comparing.
ParsedArguments cascade_request(const QCommandLineParser& parser, const Options& options) {
    for (const QCommandLineOption* other :
         {&options.rate, &options.start, &options.picture, &options.history, &options.orbit_diagram,
          &options.rates, &options.steps, &options.size, &options.iterate, &options.time_series,
          &options.offset}) {
        if (parser.isSet(*other)) {
            return refused(option_name(*other) + QStringLiteral(" does not go with --cascade"));
        }
    }
    ParsedArguments parsed{ParsedArguments::Kind::cascade, {}, {}, {}, {}};
    // Absent and "-" differ here: an empty path leads to the readable table on standard output,
    // "-" to the CSV there.
    parsed.cascade_request.table_path = parser.value(options.table);
    // The depth is read only when given. Otherwise the request keeps its default, whereas reading
    // an empty text would be refused as not a whole number.
    if (parser.isSet(options.depth)) {
        if (std::optional<QString> error =
                read_cascade_depth(parser.value(options.depth), parsed.cascade_request)) {
            return refused(*error);
        }
    }
    return parsed;
}

// Builds the time series' command in the same steps as orbit_diagram_request. --cascade and
// --depth cannot reach this point, so they are not in the list; --rate, --start, --steps,
// --offset, --size and --table are accepted.
ParsedArguments time_series_request(const QCommandLineParser& parser, const Options& options) {
    for (const QCommandLineOption* other : {&options.orbit_diagram, &options.picture,
                                            &options.history, &options.rates, &options.iterate}) {
        if (parser.isSet(*other)) {
            return refused(option_name(*other) + QStringLiteral(" does not go with --time-series"));
        }
    }
    ParsedArguments parsed{ParsedArguments::Kind::time_series, {}, {}, {}, {}};
    TimeSeriesCommand& command = parsed.time_series_command;
    command.picture_path = parser.value(options.time_series);
    if (command.picture_path == QStringLiteral("-")) {
        return refused(QStringLiteral(
            "--time-series needs a file name; only --table writes to standard output"));
    }
    command.table_path = parser.value(options.table);
    if (same_file(command.picture_path, command.table_path)) {
        return refused(same_file_refusal("--time-series", "--table", command.table_path));
    }
    // The order is rate, start, steps, offset, size, which is not the orbit diagram's order. A
    // missing --rate or --start is not tested here; it travels on as an empty text.
    const TimeSeriesSettingTexts texts{given(parser, options.rate), given(parser, options.start),
                                       given(parser, options.steps), given(parser, options.offset),
                                       given(parser, options.size)};
    if (std::optional<QString> error = read_time_series_settings(texts, command)) {
        return refused(*error);
    }
    return parsed;
}

// Builds the request for the graph and cobweb, the command used when no other one is named. It
// checks which options are present before it reads their values, except that --iterate is looked
// at only after --rate and --start have been read.
ParsedArguments plot_request(const QCommandLineParser& parser, const Options& options) {
    // With --start alone the message names the option the user did give, which says more than that
    // --rate is missing.
    if (!parser.isSet(options.rate)) {
        return refused(parser.isSet(options.start) ? QStringLiteral("--start needs --rate")
                                                   : QStringLiteral("--rate is missing"));
    }
    if (!parser.isSet(options.picture) && !parser.isSet(options.history)) {
        return refused(QStringLiteral("nothing to write: give --picture, --history or both"));
    }
    ParsedArguments parsed{ParsedArguments::Kind::plot, {}, {}, {}, {}};
    const BarPosition rate = bar_position(parser.value(options.rate), rate_bar);
    if (!rate.position) {
        return refused(rate.error);
    }
    parsed.request.rate_position = *rate.position;
    // Without --start the position is left as the request has it; an absent option's empty text
    // must not reach bar_position, which would have to judge it as a number.
    if (parser.isSet(options.start)) {
        const BarPosition start = bar_position(parser.value(options.start), start_bar);
        if (!start.position) {
            return refused(start.error);
        }
        parsed.request.start_position = start.position;
    }
    if (parser.isSet(options.iterate)) {
        // The curve is drawn into the picture only, so with just --history it would be computed
        // for nothing and never seen.
        if (!parser.isSet(options.picture)) {
            return refused(QStringLiteral("--iterate needs --picture"));
        }
        const IterateOption iterate = read_iterate_option(parser.value(options.iterate));
        if (!iterate.iterations) {
            return refused(iterate.error);
        }
        parsed.request.iterations = iterate.iterations;
    }
    parsed.request.picture_path = parser.value(options.picture);
    parsed.request.history_path = parser.value(options.history);
    // "--history -" passes, since standard output never counts as the same file as the picture.
    if (same_file(parsed.request.picture_path, parsed.request.history_path)) {
        return refused(same_file_refusal("--picture", "--history", parsed.request.history_path));
    }
    return parsed;
}

}  // namespace

// Tests run from the general to the particular: syntax, help and version, stray words, repeated or
// empty options, then the commands. Each command is tested before the options that need it, so an
// option such as --depth is known to be stray once --cascade has been ruled out. Moving a test
// changes which message a wrong mix of options gets.
ParsedArguments parse_arguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    // Help and version are kept outside Options, so misused_option does not count them and
    // repeating them is harmless.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    for (const QCommandLineOption* option : options.all()) {
        parser.addOption(*option);
    }
    // parse reports a failure through its result and errorText, whereas process would print and
    // end the program itself. That is why help and version are handled by hand below.
    if (!parser.parse(arguments)) {
        return refused(parser.errorText());
    }
    // Help comes before the checks on combinations, so "--help --depth 3" shows the help although
    // --depth lacks --cascade. The text is built after the options were added, so it lists them.
    if (parser.isSet(help)) {
        return {ParsedArguments::Kind::help, {}, parser.helpText(), {}, {}};
    }
    if (parser.isSet(version)) {
        // No text is needed: run_command_line puts the version output together from the
        // application's name and version.
        return {ParsedArguments::Kind::version, {}, {}, {}, {}};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("unexpected argument: ") +
                       parser.positionalArguments().front());
    }
    // From here on each option was given at most once and none has an empty value; the functions
    // for the commands count on both.
    if (std::optional<QString> misuse = misused_option(parser, options)) {
        return refused(*misuse);
    }
    if (parser.isSet(options.cascade)) {
        return cascade_request(parser, options);
    }
    if (parser.isSet(options.depth)) {
        return refused(QStringLiteral("--depth needs --cascade"));
    }
    if (parser.isSet(options.time_series)) {
        return time_series_request(parser, options);
    }
    // This stands before the orbit diagram's test, so --offset beside --orbit-diagram is answered
    // with the command it needs.
    if (parser.isSet(options.offset)) {
        return refused(QStringLiteral("--offset needs --time-series"));
    }
    if (parser.isSet(options.orbit_diagram)) {
        return orbit_diagram_request(parser, options);
    }
    // From here only a plot is left. plot_request does not look at --rates, --table, --steps or
    // --size, so without these refusals they would be dropped without a word.
    if (parser.isSet(options.rates)) {
        return refused(QStringLiteral("--rates needs --orbit-diagram"));
    }
    if (parser.isSet(options.table)) {
        return refused(QStringLiteral("--table needs --orbit-diagram, --time-series or --cascade"));
    }
    for (const QCommandLineOption* shared_option : {&options.steps, &options.size}) {
        if (parser.isSet(*shared_option)) {
            return refused(option_name(*shared_option) +
                           QStringLiteral(" needs --orbit-diagram or --time-series"));
        }
    }
    return plot_request(parser, options);
}

}  // namespace cobweb
