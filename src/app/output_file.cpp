#include "app/output_file.h"

#include <QDir>

namespace cobweb {

OutputFile::OutputFile(const QString& path) : file_(path) {
    // Never fall back to writing the target in place: that would leave a half-written file
    // when the disk fills up.
    file_.setDirectWriteFallback(false);
}

std::optional<QString> OutputFile::open() {
    if (!file_.open(QIODevice::WriteOnly)) {
        return failure();
    }
    return std::nullopt;
}

std::optional<QString> OutputFile::commit(const QByteArray& bytes) {
    // A short write is noted by the file and makes commit() fail, so one check suffices.
    file_.write(bytes);
    if (!file_.commit()) {
        return failure();
    }
    return std::nullopt;
}

QString OutputFile::failure() const {
    return QStringLiteral("Cannot save %1: %2")
        .arg(QDir::toNativeSeparators(file_.fileName()), file_.errorString());
}

std::optional<QString> save_file(const QString& path, const QByteArray& bytes) {
    OutputFile file(path);
    if (std::optional<QString> error = file.open()) {
        return error;
    }
    return file.commit(bytes);
}

}  // namespace cobweb
