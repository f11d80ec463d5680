#include "help_window/help_text.h"

#include <QFile>

namespace cobweb {

QString with_version(const QString& markdown, const QString& version) {
    static const QString opening = QStringLiteral("<!--version-->");
    static const QString closing = QStringLiteral("<!--/version-->");
    const qsizetype start = markdown.indexOf(opening);
    if (start < 0) {
        return markdown;
    }
    const qsizetype end = markdown.indexOf(closing, start + opening.size());
    if (end < 0) {
        return markdown;
    }
    QString text = markdown;
    return text.replace(start, end + closing.size() - start, version);
}

QString help_markdown() {
    QFile page(QStringLiteral(":/help/help.md"));
    // A resource built into the program: it opens unless the build is broken, which the
    // tests would show at once.
    if (!page.open(QIODevice::ReadOnly)) {
        return QStringLiteral("The help text is missing from this build.");
    }
    return with_version(QString::fromUtf8(page.readAll()), build_version());
}

QString build_version() {
    return QStringLiteral(COBWEB_VERSION);
}

}  // namespace cobweb
