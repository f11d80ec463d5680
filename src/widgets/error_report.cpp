/*
 * Completes an error message's punctuation and shows it in a box that blocks the caller until it
 * is closed.
 */
#include "widgets/error_report.h"

#include <QMessageBox>

#include "widgets/application_title.h"

namespace cobweb {

QString error_box_text(const QString& message) {
    // Must come first: back() below needs at least one code point.
    if (message.isEmpty()) {
        return message;
    }
    // The last code point may take two UTF-16 units.
    const QList<uint> code_points = message.right(2).toUcs4();
    if (code_points.back() > U'.') {
        return message + u'.';
    }
    return message;
}

void show_error_box(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, application_title(), error_box_text(message),
                    QMessageBox::Ok, parent);
    // Blocks input to all the program's windows, not just to the parent.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace cobweb
