/*
 * Joins the chooser, the file writer and the error reporter into one save command, so that callers
 * supply just the bytes and the dialog's texts.
 */
#include "widgets/save_to_file.h"

#include <optional>

#include "output/output_file.h"

namespace cobweb {

void save_to_chosen_file(const FileChooser& choose_file, const SaveOffer& offer,
                         const QByteArray& bytes, const ErrorReporter& report) {
    const QString path = choose_file(offer.caption, offer.suggested_name, offer.filter);
    if (path.isEmpty()) {
        return;
    }
    // A value here is the error's text; an empty optional means the bytes were written.
    if (std::optional<QString> error = save_file(path, bytes)) {
        report(*error);
    }
}

}  // namespace cobweb
