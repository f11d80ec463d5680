#include "output/output_file.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace cobweb {

OutputFile::OutputFile(const QString& path) : file_(path) {
    // Never fall back to writing the target in place: that would leave a half-written file
    // when the disk fills up.
    file_.setDirectWriteFallback(false);
}

std::optional<QString> OutputFile::open() {
    // A device or a pipe would be replaced by a regular file holding the bytes: /dev/null
    // gone for everyone, a pipe's reader never served. Directories get the file's own message.
    const QFileInfo target(file_.fileName());
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return failure(QStringLiteral("Not a regular file"));
    }
    // Unbuffered: a buffered file flushes inside replace(), which takes a short write (a full
    // disk) for success and would put a cut-off file in place of the old one.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failure(file_.errorString());
    }
    return std::nullopt;
}

std::optional<QString> OutputFile::write(const QByteArray& bytes) {
    // Each write may be short; writing on from there either finishes or fails with the
    // system's reason (the disk is full).
    const char* rest = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = file_.write(rest, left);
        if (written <= 0) {
            return drop(file_.errorString());
        }
        rest += written;
        left -= written;
    }
    // A file system that allocates late may find the disk full only when the bytes go out:
    // they are sent now, while a failure still leaves every target as it was.
    while (fsync(file_.handle()) != 0) {
        if (errno != EINTR) {
            return drop(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    return std::nullopt;
}

std::optional<QString> OutputFile::replace() {
    if (!file_.commit()) {
        return failure(file_.errorString());
    }
    return std::nullopt;
}

// The temporary file removed, with the reason read first: removing it clears the reason.
QString OutputFile::drop(const QString& reason) {
    const QString message = failure(reason);
    file_.cancelWriting();
    file_.commit();
    return message;
}

QString OutputFile::failure(const QString& reason) const {
    return QStringLiteral("Cannot save %1: %2")
        .arg(QDir::toNativeSeparators(file_.fileName()), reason);
}

std::optional<QString> save_file(const QString& path, const QByteArray& bytes) {
    OutputFile file(path);
    if (std::optional<QString> error = file.open()) {
        return error;
    }
    if (std::optional<QString> error = file.write(bytes)) {
        return error;
    }
    return file.replace();
}

}  // namespace cobweb
