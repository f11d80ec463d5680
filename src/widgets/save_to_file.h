#pragma once
// Saving bytes to a file the user names: one way for every window's Save … As.

#include <QByteArray>
#include <QString>

#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

namespace cobweb {

// What a Save … As offers: the dialog's caption, the name it suggests, the file types.
struct SaveOffer {
    QString caption;
    QString suggested_name;
    QString filter;
};

// Asks `choose_file` for the path and writes `bytes` there in one piece. Nothing happens when
// the user cancels; a failed write goes to `report` with the file's name and the system's
// reason and leaves an existing file as it was.
// Example: a chooser answering "/tmp/a.png" leaves exactly `bytes` in /tmp/a.png.
void save_to_chosen_file(const FileChooser& choose_file, const SaveOffer& offer,
                         const QByteArray& bytes, const ErrorReporter& report);

}  // namespace cobweb
