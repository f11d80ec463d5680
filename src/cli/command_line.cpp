#include "cli/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "cli/command_line_options.h"
#include "cli/plot_run.h"
#include "cli/version.h"
#include "output/history_text.h"
#include "output/locale_number_format.h"
#include "output/output_file.h"
#include "output/png_file.h"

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

// The requested files, opened before anything is computed so that an unusable path costs
// nothing and leaves nothing behind.
class Outputs {
public:
    explicit Outputs(const PlotRequest& request) {
        if (!request.picture_path.isEmpty()) {
            picture_.emplace(request.picture_path);
        }
        if (request.history_path == standard_output) {
            history_to_standard_output_ = true;
        } else if (!request.history_path.isEmpty()) {
            history_.emplace(request.history_path);
        }
    }

    std::optional<QString> open() {
        for (std::optional<OutputFile>* file : {&picture_, &history_}) {
            if (*file) {
                if (std::optional<QString> error = (*file)->open()) {
                    return error;
                }
            }
        }
        return std::nullopt;
    }

    std::optional<QString> write(const PlotRun& run) {
        const QByteArray history = history_text(history_lines(run));
        if (picture_) {
            if (std::optional<QString> error = picture_->commit(png_bytes(run.picture))) {
                return error;
            }
        }
        if (history_) {
            return history_->commit(history);
        }
        if (history_to_standard_output_ && !print(stdout, history)) {
            return QStringLiteral("Cannot write the history to standard output");
        }
        return std::nullopt;
    }

private:
    std::optional<OutputFile> picture_;
    std::optional<OutputFile> history_;
    bool history_to_standard_output_ = false;
};

int plot_into_files(const PlotRequest& request) {
    Outputs outputs(request);
    if (std::optional<QString> error = outputs.open()) {
        print_error(*error);
        return 2;
    }
    const PlotRun run =
        run_plot(request.rate_position, request.start_position, system_number_format());
    if (std::optional<QString> error = outputs.write(run)) {
        print_error(*error);
        return 2;
    }
    if (run.error) {
        print_error(QString::fromStdString(*run.error));
        return 1;
    }
    return 0;
}

}  // namespace

int run_command_line(int argc, char* argv[]) {
    // The non-graphical application object: nothing here may need a display.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(program_version));
    const ParsedArguments parsed = parse_arguments(QCoreApplication::arguments());
    switch (parsed.kind) {
        case ParsedArguments::Kind::help:
            print(stdout, parsed.text.toUtf8());
            return 0;
        case ParsedArguments::Kind::version:
            print(stdout, (QCoreApplication::applicationName() + u' ' +
                           QCoreApplication::applicationVersion() + u'\n')
                              .toUtf8());
            return 0;
        case ParsedArguments::Kind::refused:
            print_error(parsed.text);
            return 2;
        case ParsedArguments::Kind::plot:
            break;
    }
    return plot_into_files(parsed.request);
}

}  // namespace cobweb
