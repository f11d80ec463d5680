#include "widgets/application_title.h"

#include <QCoreApplication>
#include <algorithm>

namespace cobweb {

QString application_title(const QString& executable_path) {
    // Both separators count, so a path written the other platform's way still loses its
    // directory.
    const qsizetype last_separator =
        std::max(executable_path.lastIndexOf(u'/'), executable_path.lastIndexOf(u'\\'));
    QString name = executable_path.mid(last_separator + 1);
    const qsizetype first_dot = name.indexOf(u'.');
    if (first_dot >= 0) {
        name.truncate(first_dot);
    }
    if (name.isEmpty()) {
        return name;
    }
    // The first character is a whole code point, which may take two UTF-16 units.
    const qsizetype first_length = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first_length) + name.mid(first_length).toLower();
}

QString application_title() {
    return application_title(QCoreApplication::applicationFilePath());
}

}  // namespace cobweb
