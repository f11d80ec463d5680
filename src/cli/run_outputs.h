#pragma once
// The files a command-line run writes, written as one result.

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>
#include <stop_token>

#include "output/output_file.h"

namespace cobweb {

// One requested output: the option that named it (for messages) and its path; an empty path
// when it was not asked for, "-" for standard output (a text only).
struct NamedOutput {
    const char* option = "";
    QString path;
};

// A run's picture and text, opened before anything is computed so that an unusable path costs
// nothing and leaves nothing behind, and written all or nothing: both files are written to
// their temporaries and the text printed to standard output before either replaces its
// target, so that any failure up to there leaves every existing file as it was and no new
// one. Only the renames are left then, which need no space; should the machine stop between
// the two, the first stays replaced. A stop requested on `stop` (a signal) up to the renames
// counts as such a failure: the user asked for nothing to be written.
class RunOutputs {
public:
    // `text_name` says what the text is, for the message when standard output fails.
    RunOutputs(const NamedOutput& picture, const NamedOutput& text, const char* text_name,
               std::stop_token stop = {});

    // Refuses two outputs that end at one file (through a link, even a dangling one), then
    // opens the files.
    std::optional<QString> open();
    std::optional<QString> write(const QByteArray& picture, const QByteArray& text);

private:
    NamedOutput picture_request_;
    NamedOutput text_request_;
    QString text_name_;
    std::optional<OutputFile> picture_;
    std::optional<OutputFile> text_;
    bool text_to_standard_output_ = false;
    std::stop_token stop_;
};

// The bytes on `stream`, flushed: whether all of them got there.
bool print(std::FILE* stream, const QByteArray& bytes);

}  // namespace cobweb
