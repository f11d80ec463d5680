/*
 * Asks for a save path in a modal dialog, either directly or through a callable bound to a parent
 * widget; an empty text means that nothing was chosen.
 */
#include "widgets/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace cobweb {

QString choose_file_to_save(QWidget* parent, const QString& caption, const QString& suggested_name,
                            const QString& filter) {
    QFileDialog dialog(parent, caption, suggested_name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, as a new file's name does not.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension still gets the one the suggestion has.
    dialog.setDefaultSuffix(QFileInfo(suggested_name).suffix());
    // save_to_chosen_file() takes the empty text as a cancel and writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

FileChooser save_dialog_over(QWidget* parent) {
    return [parent](const QString& caption, const QString& suggested_name, const QString& filter) {
        return choose_file_to_save(parent, caption, suggested_name, filter);
    };
}

}  // namespace cobweb
