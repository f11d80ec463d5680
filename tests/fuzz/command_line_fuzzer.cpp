// Whatever a user types: any byte string, cut into arguments at its NUL bytes, goes through the
// option parser (the cobweb's, the orbit diagram's, the time series' and the cascade's options),
// through the page's reader of the same options for every view, and, argument by argument, through
// the decimal reader of both bars and the reader of decimals with an exponent. Each must answer
// with a result or a message, write no file, and never crash, hang or trip a sanitizer. What the
// arguments ask for is then run as the program runs it, when it is small (a few milliseconds) and
// writes only into the scratch folder: the computations and the writing of the files are fuzzed
// too. A run writes exactly the files it was asked for, or none when it ends with status 2. A
// wrong answer stops the run like a crash, with what was wrong.

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_line_options.h"
#include "model/iterate_curve.h"
#include "model/plot_state.h"
#include "settings/bar_value.h"
#include "settings/decimal_number.h"
#include "settings/view_settings.h"

namespace cobweb {
namespace {

// An empty folder of the target's own, the working folder while the parsers run, so that any
// file they wrote would show. Outside them the fuzzer keeps the folder it was started in, so
// that relative corpus and artifact paths mean what they say.
std::filesystem::path& empty_folder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path& started_in() {
    static std::filesystem::path folder;
    return folder;
}

// A wrong answer ends the run as a crash does, in the folder the fuzzer started in, where it
// writes the input that caused it.
void require(bool holds, const char* what, const QString& detail = {}) {
    if (!holds) {
        std::fprintf(stderr, "wrong answer: %s: %s\n", what, detail.toUtf8().constData());
        std::error_code ignored;
        std::filesystem::current_path(started_in(), ignored);
        std::abort();
    }
}

// The arguments as the program receives them: the program's name, then the pieces between
// NUL bytes, decoded as the toolkit decodes a process's arguments.
QStringList arguments_from(const std::uint8_t* data, std::size_t size) {
    QStringList arguments{QStringLiteral("cobweb")};
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            arguments.append(QString::fromLocal8Bit(reinterpret_cast<const char*>(data + start),
                                                    static_cast<qsizetype>(i - start)));
            start = i + 1;
        }
    }
    return arguments;
}

// A decimal without sign, leading zeros of its whole part or trailing zeros of its fraction:
// "002.900" and "2.9" both give "2.9", "0.0" gives "0".
std::string canonical_decimal(std::string text) {
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (whole.empty()) {
        whole = "0";
    }
    return fraction.empty() ? whole : whole + '.' + fraction;
}

// position / positions_per_unit written out exactly; every bar's step divides a power of ten.
std::string position_decimal(int position, const BarScale& scale) {
    constexpr long long millionths = 1'000'000;
    const long long value = position * (millionths / scale.positions_per_unit);
    std::string fraction = std::to_string(millionths + value % millionths).substr(1);
    return canonical_decimal(std::to_string(value / millionths) + '.' + fraction);
}

// A position is only given for a text that is exactly the value it shows: digits with at
// most one point, an optional sign, and the sign '-' only on zero.
void check_bar(const QString& text, const BarOption& bar) {
    const BarPosition result = bar_position(text.toStdString(), bar);
    require(result.position.has_value() != !result.error.empty(),
            "a position or a message, never both or neither", text);
    if (!result.position) {
        require(result.error.starts_with(std::string(bar.option) + ' '),
                "the message names its option", QString::fromStdString(result.error));
        return;
    }
    require(*result.position >= 0 && *result.position <= bar.scale.max_position,
            "the position lies on the bar", text);
    QString number = text;
    if (number.startsWith(u'+') || number.startsWith(u'-')) {
        number.remove(0, 1);
    }
    for (const QChar c : number) {
        require(c == u'.' || (c >= u'0' && c <= u'9'), "only digits and a point", text);
    }
    const std::string value = canonical_decimal(number.toStdString());
    require(value == position_decimal(*result.position, bar.scale),
            "the text is exactly the position's value", text);
    require(!text.startsWith(u'-') || value == "0", "no negative value but zero", text);
}

// A bar position's value, for requests that hold the value: only a value the bar shows.
bool on_bar(double value, const BarScale& scale, double (*from_position)(int)) {
    return value == from_position(nearest_position(scale, value));
}

void check_time_series(const TimeSeriesCommand& command, const QString& shown) {
    const TimeSeriesRequest& series = command.series;
    require(on_bar(series.rate, rate_bar_scale, rate_from_position), "the rate is a bar value",
            shown);
    require(on_bar(series.start, start_bar_scale, start_from_position), "the start is a bar value",
            shown);
    require(series.steps >= time_series_steps_min && series.steps <= time_series_steps_max,
            "the steps lie in their bounds", shown);
    require(-time_series_offset_max <= series.offset && series.offset <= time_series_offset_max,
            "the offset lies in -1..1", shown);
    const double second_start = series.start + series.offset;
    require(0 <= second_start && second_start <= time_series_start_max,
            "the second start lies in 0..2", shown);
    require(command.width >= time_series_size_min && command.width <= time_series_size_max &&
                command.height >= time_series_size_min && command.height <= time_series_size_max,
            "the size lies in its bounds", shown);
    require(!command.picture_path.isEmpty() && command.picture_path != QStringLiteral("-"),
            "the series is written to a file", shown);
    require(command.table_path != command.picture_path, "the table does not overwrite the picture",
            shown);
}

// A plain decimal reads the same with or without the exponent's reader, and a number read in
// the scientific form is either held at the reach or has a nearest double.
void check_scientific(const QString& text) {
    const std::string bytes = text.toStdString();
    const std::optional<DecimalNumber> plain = read_decimal(bytes);
    const std::optional<DecimalNumber> scientific = read_scientific_decimal(bytes);
    if (plain) {
        require(scientific && scientific->negative == plain->negative &&
                    scientific->whole == plain->whole && scientific->fraction == plain->fraction,
                "a plain decimal reads the same in the scientific form", text);
    }
    if (scientific && scientific->whole.size() <= 300) {
        nearest_double(*scientific);  // throws, and ends the run, only beyond double's range
    }
}

void check_plot(const PlotRequest& request, const QString& shown) {
    require(request.rate_position >= 0 && request.rate_position <= rate_bar_scale.max_position,
            "the rate lies on its bar", shown);
    require(!request.start_position || (*request.start_position >= 0 &&
                                        *request.start_position <= start_bar_scale.max_position),
            "the start lies on its bar", shown);
    require(!request.picture_path.isEmpty() || !request.history_path.isEmpty(),
            "a plot writes something", shown);
    require(request.picture_path != QStringLiteral("-"),
            "the picture never goes to standard output", shown);
    require(!request.iterations || (*request.iterations >= iterate_curve_min &&
                                    *request.iterations <= iterate_curve_max),
            "the iterate curve's count lies in its bounds", shown);
    require(!request.iterations || !request.picture_path.isEmpty(),
            "an iterate curve goes into a picture", shown);
}

void check_orbit_diagram(const OrbitDiagramRequest& request, const QString& shown) {
    const DiagramRequest& diagram = request.diagram;
    require(0 <= diagram.rate_low && diagram.rate_low < diagram.rate_high &&
                diagram.rate_high <= orbit_rates_max,
            "the rates lie in 0..3, the first below the second", shown);
    require(0 <= diagram.start && diagram.start <= orbit_start_max, "the start lies in 0..2",
            shown);
    require(diagram.steps >= diagram_steps_min && diagram.steps <= diagram_steps_max,
            "the step limit lies in its bounds", shown);
    require(diagram.columns >= orbit_size_min && diagram.columns <= orbit_size_max &&
                request.height >= orbit_size_min && request.height <= orbit_size_max,
            "the size lies in its bounds", shown);
    require(!request.picture_path.isEmpty() && request.picture_path != QStringLiteral("-"),
            "the diagram is written to a file", shown);
    require(request.table_path != request.picture_path, "the table does not overwrite the picture",
            shown);
}

void check_parsed(const ParsedArguments& parsed, const QStringList& arguments) {
    const QString shown = arguments.join(u' ');
    if (const auto* refusal = std::get_if<Refusal>(&parsed)) {
        require(!refusal->text.isEmpty(), "a refusal says why", shown);
    } else if (const auto* help = std::get_if<HelpRequest>(&parsed)) {
        require(!help->text.isEmpty(), "help has a text", shown);
    } else if (const auto* plot = std::get_if<PlotRequest>(&parsed)) {
        check_plot(*plot, shown);
    } else if (const auto* orbit_diagram = std::get_if<OrbitDiagramRequest>(&parsed)) {
        check_orbit_diagram(*orbit_diagram, shown);
    } else if (const auto* cascade = std::get_if<CascadeRequest>(&parsed)) {
        require(cascade->depth >= cascade_depth_min && cascade->depth <= cascade_depth_max,
                "the depth lies in its bounds", shown);
        require(arguments.contains(QStringLiteral("--cascade")),
                "only --cascade asks for the cascade", shown);
    } else if (const auto* time_series = std::get_if<TimeSeriesCommand>(&parsed)) {
        check_time_series(*time_series, shown);
    }
}

// The arguments after the program's name taken two by two as a name (without its leading "--")
// and a value, as the page reads its link: for every view, settings or a message, never both.
void check_view_settings(const QStringList& arguments) {
    std::vector<OptionText> options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        QString name = arguments[i];
        if (name.startsWith(QStringLiteral("--"))) {
            name.remove(0, 2);
        }
        options.push_back({name.toStdString(), arguments[i + 1].toStdString()});
    }
    for (const View view : {View::plot, View::orbit_diagram, View::time_series, View::cascade}) {
        const SettingsReading reading = read_view_settings(view, options);
        require(reading.settings.has_value() != !reading.error.empty(),
                "the page's reader gives settings or a message", arguments.join(u' '));
    }
}

void parse(const QStringList& arguments, const ParsedArguments& parsed) {
    check_parsed(parsed, arguments);
    check_view_settings(arguments);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        check_bar(arguments[i], rate_bar);
        check_bar(arguments[i], start_bar);
        check_scientific(arguments[i]);
    }
}

// The files a run was asked to write: the requested paths but standard output.
QStringList requested_files(const ParsedArguments& parsed) {
    QStringList paths;
    if (const auto* plot = std::get_if<PlotRequest>(&parsed)) {
        paths = {plot->picture_path, plot->history_path};
    } else if (const auto* orbit_diagram = std::get_if<OrbitDiagramRequest>(&parsed)) {
        paths = {orbit_diagram->picture_path, orbit_diagram->table_path};
    } else if (const auto* time_series = std::get_if<TimeSeriesCommand>(&parsed)) {
        paths = {time_series->picture_path, time_series->table_path};
    } else if (const auto* cascade = std::get_if<CascadeRequest>(&parsed)) {
        paths = {cascade->table_path};
    }
    paths.removeIf([](const QString& path) { return path.isEmpty() || path == u"-"; });
    return paths;
}

// A run of a few milliseconds: the cobweb always is; the others within bounds on their work.
bool small_run(const ParsedArguments& parsed) {
    if (std::holds_alternative<PlotRequest>(parsed)) {
        return true;
    }
    if (const auto* request = std::get_if<OrbitDiagramRequest>(&parsed)) {
        const std::int64_t columns = request->diagram.columns;
        return columns * request->diagram.steps <= 20'000 && columns * request->height <= 4096;
    }
    if (const auto* command = std::get_if<TimeSeriesCommand>(&parsed)) {
        return command->series.steps <= 2000 && command->width * command->height <= 40'000;
    }
    if (const auto* cascade = std::get_if<CascadeRequest>(&parsed)) {
        return cascade->depth <= 6;
    }
    return false;
}

// Plain names stay in the scratch folder; a path could reach any file of the machine.
bool writes_only_here(const QStringList& files) {
    return std::all_of(files.begin(), files.end(),
                       [](const QString& file) { return !file.contains(u'/'); });
}

// A copy of standard error from before any run, where the sanitizers report even while a run
// has its own standard error silenced.
int& report_stream() {
    static int stream = -1;
    return stream;
}

// The run with its standard output and error (the tables, the messages) silenced.
int run_silenced(const ParsedArguments& parsed) {
    const int saved_output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    const int status = run_parsed_arguments(parsed);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_output, STDOUT_FILENO);
    dup2(report_stream(), STDERR_FILENO);
    close(nowhere);
    close(saved_output);
    return status;
}

QStringList scratch_files() {
    QStringList files =
        QDir(QString::fromStdString(empty_folder().string()))
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    files.sort();
    return files;
}

// What the arguments ask for, run in the scratch folder, checked and cleared away.
void run_and_check(const ParsedArguments& parsed, const QString& shown) {
    QStringList expected = requested_files(parsed);
    if (!small_run(parsed) || !writes_only_here(expected)) {
        return;
    }
    const int status = run_silenced(parsed);
    require(status == 0 || status == 1 || status == 2, "a run ends with 0, 1 or 2", shown);
    const QStringList written = scratch_files();
    if (status == 2) {
        require(written.isEmpty(), "a failed run writes nothing", shown);
    } else {
        expected.sort();
        require(written == expected, "a run writes what it was asked for", shown);
    }
    std::error_code ignored;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(empty_folder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

}  // namespace
}  // namespace cobweb

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace cobweb;
    // The parser runs inside an application object in the program, so it does here too.
    static int argc = 1;
    static char name[] = "cobweb";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    started_in() = std::filesystem::current_path();
    empty_folder() = std::filesystem::temp_directory_path() /
                     ("cobweb-fuzz-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(empty_folder());
    report_stream() = dup(STDERR_FILENO);
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(report_stream())));
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(empty_folder(), ignored);  // only while it is empty
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cobweb;
    const QStringList arguments = arguments_from(data, size);
    std::filesystem::current_path(empty_folder());
    const ParsedArguments parsed = parse_arguments(arguments);
    parse(arguments, parsed);
    const bool nothing_written = std::filesystem::is_empty(empty_folder());
    if (nothing_written) {
        run_and_check(parsed, arguments.join(u' '));
    }
    std::filesystem::current_path(started_in());
    require(nothing_written, "the parsers write no file", arguments.join(u' '));
    return 0;
}
