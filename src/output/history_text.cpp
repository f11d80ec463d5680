/*
 * Appends each line's UTF-8 bytes and a newline to one growing buffer.
 */
#include "output/history_text.h"

namespace cobweb {

QByteArray history_text(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines) {
        text += line.toUtf8();
        text += '\n';
    }
    return text;
}

}  // namespace cobweb
