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
#include "cli/time_series_options.h"
#include "cli/version.h"
#include "orbit/diagram_image.h"
#include "output/history_text.h"
#include "output/locale_number_format.h"
#include "output/output_file.h"
#include "output/png_file.h"
#include "time_series/time_series_image.h"
#include "time_series/time_series_table.h"

namespace cobweb {
namespace {

const QString standard_output = QStringLiteral("-");

bool print(std::FILE* stream, const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stream) == 0;
}

void print_error(const QString& message) {
    print(stderr, message.toUtf8() + '\n');
}

QStringList history_lines(const PlotRun& run) {
    QStringList lines;
    for (const std::string& line : run.history.lines) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

// The requested files, a picture and a text, opened before anything is computed so that an
// unusable path costs nothing and leaves nothing behind. The text may go to standard output
// instead; it is printed only once everything else was written.
class Outputs {
public:
    // `text_name` says what the text is, for the message when standard output fails.
    Outputs(const QString& picture_path, const QString& text_path, const char* text_name)
        : text_name_(QString::fromLatin1(text_name)) {
        if (!picture_path.isEmpty()) {
            picture_.emplace(picture_path);
        }
        if (text_path == standard_output) {
            text_to_standard_output_ = true;
        } else if (!text_path.isEmpty()) {
            text_.emplace(text_path);
        }
    }

    std::optional<QString> open() {
        for (std::optional<OutputFile>* file : {&picture_, &text_}) {
            if (*file) {
                if (std::optional<QString> error = (*file)->open()) {
                    return error;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<QString> write(const QByteArray& picture, const QByteArray& text) {
        if (picture_) {
            if (std::optional<QString> error = picture_->commit(picture)) {
                return error;
            }
        }
        if (text_) {
            return text_->commit(text);
        }
        if (text_to_standard_output_ && !print(stdout, text)) {
            return QStringLiteral("Cannot write the %1 to standard output").arg(text_name_);
        }
        return std::nullopt;
    }

private:
    QString text_name_;
    std::optional<OutputFile> picture_;
    std::optional<OutputFile> text_;
    bool text_to_standard_output_ = false;
};

// A run ended by a signal: it says so and ends with 128 + the signal's number.
int stopped_run(const InterruptWatch& interrupt) {
    print_error(QStringLiteral("Stopped; nothing was written"));
    return 128 + interrupt.signal_number();
}

int plot_into_files(const PlotRequest& request) {
    Outputs outputs(request.picture_path, request.history_path, "history");
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const PlotRun run = run_plot(request.rate_position, request.start_position,
                                 system_number_format(), request.iterations);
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
    Outputs outputs(request.picture_path, request.table_path, "table");
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const std::optional<OrbitDiagramRun> run = run_orbit_diagram(request, interrupt.token());
    if (!run) {
        return stopped_run(interrupt);
    }
    const DiagramRequest& diagram = request.diagram;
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
        print_error(*error);
        return 2;
    }
    return 0;
}

// The readable table goes to standard output unless a CSV file or "-" is asked for.
int cascade_into_file(const CascadeRequest& request) {
    const InterruptWatch interrupt;
    const bool readable = request.table_path.isEmpty();
    Outputs outputs({}, readable ? standard_output : request.table_path, "table");
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const std::optional<Cascade> cascade = compute_cascade(request.depth, interrupt.token());
    if (!cascade) {
        return stopped_run(interrupt);
    }
    const std::string text = readable ? cascade_text(*cascade) : cascade_table(*cascade);
    if (std::optional<QString> error = outputs.write({}, QByteArray::fromStdString(text))) {
        print_error(*error);
        return 2;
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
    Outputs outputs(command.picture_path, command.table_path, "table");
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const std::optional<TimeSeries> series = compute_time_series(command.series, interrupt.token());
    if (!series) {
        return stopped_run(interrupt);
    }
    const TimeSeriesPicture picture = render_time_series(*series, all_steps(*series), command.width,
                                                         command.height, system_number_format());
    const QByteArray png =
        png_bytes(picture.image.width, picture.image.height, picture.image.pixels.data(),
                  time_series_palette(), series_picture_texts(*series, picture));
    const QByteArray table = command.table_path.isEmpty()
                                 ? QByteArray()
                                 : QByteArray::fromStdString(time_series_table(*series));
    if (interrupt.token().stop_requested()) {
        return stopped_run(interrupt);
    }
    if (std::optional<QString> error = outputs.write(png, table)) {
        print_error(*error);
        return 2;
    }
    return 0;
}

}  // namespace

int run_command_line(int argc, char* argv[]) {
    // The non-graphical application object: nothing here may need a display.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(program_version));
    const ParsedArguments parsed = parse_arguments(QCoreApplication::arguments());
    if (const auto* help = std::get_if<HelpRequest>(&parsed)) {
        print(stdout, help->text.toUtf8());
        return 0;
    }
    if (std::holds_alternative<VersionRequest>(parsed)) {
        print(stdout, (QCoreApplication::applicationName() + u' ' +
                       QCoreApplication::applicationVersion() + u'\n')
                          .toUtf8());
        return 0;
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

}  // namespace cobweb
