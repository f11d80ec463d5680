#pragma once
// Writing a file so that it is either wholly replaced or not touched at all.

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <optional>

namespace cobweb {

// One file being written. The bytes go to a temporary file beside the target, which replaces
// the target only when everything was written; on any failure, or when the object is dropped
// without commit(), the temporary file is removed and an existing target stays as it was.
// Opening first and writing later lets a caller find out that a path is unusable before it
// spends any work on the content. Only regular files are written: an existing device or pipe
// (such as /dev/null) is refused rather than replaced.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    // Each returns the reason for the user when it fails, e.g.
    // "Cannot save /tmp/x/a.png: No such file or directory".
    std::optional<QString> open();
    std::optional<QString> commit(const QByteArray& bytes);

private:
    QString failure(const QString& reason) const;

    QSaveFile file_;
};

// open() and commit() in one go: the error text, or nothing when the file was written.
std::optional<QString> save_file(const QString& path, const QByteArray& bytes);

}  // namespace cobweb
