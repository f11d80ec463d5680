#include "cli/run_outputs.h"

#include <cstdio>
#include <utility>

#include "output/file_target.h"

namespace cobweb {
namespace {

const QString standard_output = QStringLiteral("-");
const QString stopped = QStringLiteral("Stopped; nothing was written");

}  // namespace

bool print(std::FILE* stream, const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stream) == 0;
}

RunOutputs::RunOutputs(const NamedOutput& picture, const NamedOutput& text, const char* text_name,
                       std::stop_token stop)
    : picture_request_(picture),
      text_request_(text),
      text_name_(QString::fromLatin1(text_name)),
      stop_(std::move(stop)) {
    if (!picture.path.isEmpty()) {
        picture_.emplace(picture.path);
    }
    if (text.path == standard_output) {
        text_to_standard_output_ = true;
    } else if (!text.path.isEmpty()) {
        text_.emplace(text.path);
    }
}

std::optional<QString> RunOutputs::open() {
    // The second file would replace the first, or, through a link, one the user never named.
    if (picture_ && text_ &&
        final_target(picture_request_.path) == final_target(text_request_.path)) {
        return QStringLiteral("%1 and %2 name the same file: %3")
            .arg(QLatin1String(picture_request_.option), QLatin1String(text_request_.option),
                 text_request_.path);
    }
    for (std::optional<OutputFile>* file : {&picture_, &text_}) {
        if (*file) {
            if (std::optional<QString> error = (*file)->open()) {
                return error;
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> RunOutputs::write(const QByteArray& picture, const QByteArray& text) {
    // Returning early drops every temporary file written so far.
    if (picture_) {
        if (std::optional<QString> error = picture_->write(picture)) {
            return error;
        }
    }
    if (text_) {
        if (std::optional<QString> error = text_->write(text)) {
            return error;
        }
    }
    // Writing a large table may take a while, and a signal in it still means "write nothing":
    // looked at before the text goes out and again before the first rename.
    if (stop_.stop_requested()) {
        return stopped;
    }
    if (text_to_standard_output_ && !print(stdout, text)) {
        return QStringLiteral("Cannot write the %1 to standard output").arg(text_name_);
    }
    if (stop_.stop_requested()) {
        return stopped;
    }
    for (std::optional<OutputFile>* file : {&picture_, &text_}) {
        if (*file) {
            if (std::optional<QString> error = (*file)->replace()) {
                return error;
            }
        }
    }
    return std::nullopt;
}

}  // namespace cobweb
