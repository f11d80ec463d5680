#pragma once
// Writing a file so that it is either wholly replaced or not touched at all.

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace cobweb {

// One file being written. The bytes go to a temporary file beside the target, which replaces
// the target only at replace(); on any failure, or when the object is dropped without
// replace(), the temporary file is removed and an existing target stays as it was.
// Opening first and writing later lets a caller find out that a path is unusable before it
// spends any work on the content; writing before replacing lets several files of one result
// all be written before any of them replaces its target. Only regular files are written: an
// existing device or pipe (such as /dev/null) is refused rather than replaced. A link is
// followed: its target is what gets replaced, even when it does not exist yet.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    // Each returns the reason for the user when it fails, e.g.
    // "Cannot save /tmp/x/a.png: No such file or directory".
    std::optional<QString> open();
    // All of `bytes` into the temporary file, and from there onto the disk, so that what is
    // left for replace() is a rename, which needs no space.
    std::optional<QString> write(const QByteArray& bytes);
    std::optional<QString> replace();

private:
    QString failure(const QString& reason) const;
    QString drop(const QString& reason);

    QSaveFile file_;
};

// open(), write() and replace() in one go: the error text, or nothing when the file was
// written.
std::optional<QString> save_file(const QString& path, const QByteArray& bytes);

}  // namespace cobweb
