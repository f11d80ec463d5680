#pragma once
// What the tests of saving and copying share: reading and using context menus as a user
// would, reading a file back, and making a write fail the way a full disk does.

#include <sys/resource.h>

#include <QAction>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace cobweb {

// One menu entry as the user reads it: its text and, after a tab, the key it shows; a
// separator reads "----".
QString entry(const QAction& action);
QStringList entries(const QList<QAction*>& actions);

// Opens the context menu of `target` as a right click in its middle would, notes the menu's
// entries, and clicks the entry whose text is `choice` (or closes the menu for an empty one).
QStringList use_context_menu(QWidget* target, const QString& choice);

// The file's bytes, or none when it cannot be read.
QByteArray file_bytes(const QString& path);

// Makes writing a file larger than `bytes` fail with "File too large", the way a full disk
// fails a write: the process's file size limit, with its signal ignored, for this scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

}  // namespace cobweb
