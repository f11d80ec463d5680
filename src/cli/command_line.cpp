/*
 * Turns parsed arguments into one run or one printed answer, and its outcome into the exit status.
 * Each run that writes files goes the same way: open the outputs, compute, encode, write them
 * together. The orbit diagram, the time series and the cascade also keep an interrupt watch, whose
 * token goes to both the computation and the outputs; the plot runs without one. Messages go to
 * standard error, so standard output carries only what was asked for.
 */
#include "cli/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "cascade/cascade.h"
#include "cascade/cascade_table.h"
#include "cli/command_line_options.h"
#include "cli/interrupt_watch.h"
#include "cli/orbit_run.h"
#include "cli/plot_run.h"
#include "cli/run_outputs.h"
#include "cli/time_series_options.h"
#include "cli/version.h"
#include "orbit/diagram_image.h"
#include "output/history_text.h"
#include "output/locale_number_format.h"
#include "output/png_file.h"
#include "output/usable_cpus.h"
#include "time_series/time_series_image.h"
#include "time_series/time_series_table.h"

namespace cobweb {
namespace {

const QString standard_output = QStringLiteral("-");

// The result of print() is dropped here: a message that cannot be written leaves the exit status
// as the caller chose it.
void print_error(const QString& message) {
    print(stderr, message.toUtf8() + '\n');
}

// What was asked for on standard output: status 2 when it did not get there, as for any
// output.
int print_answer(const QString& text, const char* what) {
    if (!print(stdout, text.toUtf8())) {
        print_error(
            QStringLiteral("Cannot write the %1 to standard output").arg(QLatin1String(what)));
        return 2;
    }
    return 0;
}

// The run keeps its lines as UTF-8 std::string, while the writer of the history takes Qt strings.
QStringList history_lines(const PlotRun& run) {
    QStringList lines;
    for (const std::string& line : run.history.lines) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

// A run ended by a signal: it says so and ends with 128 + the signal's number.
int stopped_run(const InterruptWatch& interrupt) {
    // SIGTERM, number 15, gives 143.
    print_error(QStringLiteral("Stopped; nothing was written"));
    return 128 + interrupt.signal_number();
}

// A run whose outputs were not written: stopped by a signal before they replaced their
// targets, or failed with the reason.
int unwritten_run(const QString& error, const InterruptWatch& interrupt) {
    // The signal is looked at before the error text, because a stopped write also comes back as an
    // error; zero means that no signal came.
    if (interrupt.signal_number() != 0) {
        return stopped_run(interrupt);
    }
    print_error(error);
    return 2;
}

// Bad outputs give 2 and an arithmetic error gives 1, and the outputs are tried first: when both
// go wrong, the status is 2 and the arithmetic error is not reported.
int plot_into_files(const PlotRequest& request) {
    RunOutputs outputs({"--picture", request.picture_path}, {"--history", request.history_path},
                       "history");
    // Opened before the plot is computed, so that an output that cannot be opened ends the run
    // before any work is done.
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const PlotRun run = run_plot(request.rate_position, request.start_position,
                                 system_number_format(), request.iterations);
    // Without a picture path the bytes stay empty and no PNG is encoded.
    const QByteArray picture =
        request.picture_path.isEmpty()
            ? QByteArray()
            : png_bytes(run.picture,
                        cobweb_picture_texts(request.rate_position, request.start_position,
                                             request.iterations));
    if (std::optional<QString> error = outputs.write(picture, history_text(history_lines(run)))) {
        print_error(*error);
        return 2;
    }
    // Looked at only after the write, so that the picture and the history up to the error reach
    // their files before status 1 is returned.
    if (run.error) {
        print_error(QString::fromStdString(*run.error));
        return 1;
    }
    return 0;
}

int orbit_diagram_into_files(const OrbitDiagramRequest& request) {
    // A long run stopped from outside ends through here; the watch outlives the opened files,
    // so that a second signal cannot end the process before they are dropped.
    const InterruptWatch interrupt;
    RunOutputs outputs({"--orbit-diagram", request.picture_path}, {"--table", request.table_path},
                       "table", interrupt.token());
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    // An empty result is taken as a stop by signal, so nothing has been handed to the outputs yet
    // and they are dropped unwritten.
    const std::optional<OrbitDiagramRun> run =
        run_orbit_diagram(request, interrupt.token(), usable_cpu_count());
    if (!run) {
        return stopped_run(interrupt);
    }
    const DiagramRequest& diagram = request.diagram;
    // The size comes from the finished picture, not from the request, so the texts stored in the
    // PNG agree with its pixels.
    const QByteArray picture = png_bytes(run->picture.width, run->picture.height,
                                         run->picture.pixels.data(), diagram_palette(),
                                         diagram_picture_texts({.rate_low = diagram.rate_low,
                                                                .rate_high = diagram.rate_high,
                                                                .start = diagram.start,
                                                                .steps = diagram.steps,
                                                                .width = run->picture.width,
                                                                .height = run->picture.height}));
    if (std::optional<QString> error =
            outputs.write(picture, QByteArray::fromStdString(run->table))) {
        return unwritten_run(*error, interrupt);
    }
    return 0;
}

// The readable table goes to standard output unless a CSV file or "-" is asked for.
int cascade_into_file(const CascadeRequest& request) {
    const InterruptWatch interrupt;
    // An empty path and "-" both end on standard output, but in different forms: this flag keeps
    // them apart once the path has been replaced by "-" below.
    const bool readable = request.table_path.isEmpty();
    // The cascade has no picture, so the first output is left empty here and in the write below.
    RunOutputs outputs({}, {"--table", readable ? standard_output : request.table_path}, "table",
                       interrupt.token());
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    // A signal gives no cascade at all, while reaching the limit of the arithmetic gives one with
    // a stop_reason: the first writes nothing and returns 128 + the signal's number, the second
    // writes its rows and returns 1.
    const std::optional<Cascade> cascade = compute_cascade(request.depth, interrupt.token());
    if (!cascade) {
        return stopped_run(interrupt);
    }
    const std::string text = readable ? cascade_text(*cascade) : cascade_table(*cascade);
    if (std::optional<QString> error = outputs.write({}, QByteArray::fromStdString(text))) {
        return unwritten_run(*error, interrupt);
    }
    // The arithmetic could not reach the depth asked for: the rates found are written.
    if (!cascade->stop_reason.empty()) {
        print_error(QString::fromStdString(cascade->stop_reason));
        return 1;
    }
    return 0;
}

int time_series_into_files(const TimeSeriesCommand& command) {
    // A million steps with their table take a moment; a signal in it ends the run as it ends
    // the orbit diagram's, with the opened files dropped.
    const InterruptWatch interrupt;
    RunOutputs outputs({"--time-series", command.picture_path}, {"--table", command.table_path},
                       "table", interrupt.token());
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const std::optional<TimeSeries> series = compute_time_series(command.series, interrupt.token());
    if (!series) {
        return stopped_run(interrupt);
    }
    // The picture is drawn over all the steps of the series.
    const TimeSeriesPicture picture = render_time_series(*series, all_steps(*series), command.width,
                                                         command.height, system_number_format());
    const QByteArray png =
        png_bytes(picture.image.width, picture.image.height, picture.image.pixels.data(),
                  time_series_palette(), series_picture_texts(*series, picture));
    const QByteArray table = command.table_path.isEmpty()
                                 ? QByteArray()
                                 : QByteArray::fromStdString(time_series_table(*series));
    // Drawing, encoding and building the table are not given the token, so a signal that came
    // during them is looked for here, before the write begins.
    if (interrupt.token().stop_requested()) {
        return stopped_run(interrupt);
    }
    if (std::optional<QString> error = outputs.write(png, table)) {
        return unwritten_run(*error, interrupt);
    }
    return 0;
}

}  // namespace

// One branch for each alternative of the variant, with the plot as the last. std::get throws
// std::bad_variant_access for anything else, so a new kind of request needs its own branch above
// that line.
int run_parsed_arguments(const ParsedArguments& parsed) {
    if (const auto* help = std::get_if<HelpRequest>(&parsed)) {
        return print_answer(help->text, "help");
    }
    if (std::holds_alternative<VersionRequest>(parsed)) {
        // Name and version are read from the application object, so the version must have been set
        // before this runs.
        return print_answer(QCoreApplication::applicationName() + u' ' +
                                QCoreApplication::applicationVersion() + u'\n',
                            "version");
    }
    if (const auto* refusal = std::get_if<Refusal>(&parsed)) {
        print_error(refusal->text);
        return 2;
    }
    if (const auto* orbit_request = std::get_if<OrbitDiagramRequest>(&parsed)) {
        return orbit_diagram_into_files(*orbit_request);
    }
    if (const auto* cascade_request = std::get_if<CascadeRequest>(&parsed)) {
        return cascade_into_file(*cascade_request);
    }
    if (const auto* time_series_command = std::get_if<TimeSeriesCommand>(&parsed)) {
        return time_series_into_files(*time_series_command);
    }
    return plot_into_files(std::get<PlotRequest>(parsed));
}

int run_command_line(int argc, char* argv[]) {
    // The non-graphical application object: nothing here may need a display.
    const QCoreApplication application(argc, argv);
    // Set once the application object exists and before the arguments are acted on, since the
    // answer to --version reads it back.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(program_version));
    return run_parsed_arguments(parse_arguments(QCoreApplication::arguments()));
}

}  // namespace cobweb
