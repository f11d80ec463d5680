/*
 * Gathers the files of one resource folder into a single icon, from which Qt picks the fitting
 * size.
 */
#include "widgets/window_icon.h"

#include <QDir>

namespace cobweb {

QIcon program_icon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon/png"));
    // An empty or absent folder leaves the icon null.
    for (const QString& name : sizes.entryList(QDir::Files)) {
        icon.addFile(sizes.filePath(name));
    }
    return icon;
}

}  // namespace cobweb
