#pragma once
// Taking a window's picture and table out: Copy Picture (Ctrl+Shift+C), Save Picture As…
// (Ctrl+S, PNG) and Save Table As… (Ctrl+Shift+S, CSV). They read what the window shows and
// change nothing. The keys work anywhere in the window and are shown in the context menu of
// the window's picture. While the window computes what it is to show, they are disabled with
// a tool tip that says why, and a key that reaches them anyway is refused: the previous
// picture saved under the new one's name would be a wrong file. Every window that shows a
// computed picture offers these, each with the entries it has.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

class QAction;
class QWidget;

namespace cobweb {

// The entries' texts, also for windows that offer a file of their own in the same words.
QString copy_picture_text();
QString save_picture_text();
QString save_table_text();

// A file as a Save … As offers it: the name it suggests and what it writes.
struct OfferedFile {
    QString suggested_name;
    QByteArray bytes;
};

class PictureActions : public QObject {
public:
    struct Source {
        // Said while the window computes, when a key reaches an action anyway.
        // Example: "The time series is still being computed; try again when it is shown".
        QString still_computing;
        // Each entry's tool tip then: "Copy Picture: " and this, such as "available when the
        // time series is computed".
        QString available_when;
        // What each entry takes; an entry whose function is not given is not offered.
        std::function<QImage()> picture;     // Copy Picture, in plain colours
        std::function<OfferedFile()> png;    // Save Picture As…
        std::function<OfferedFile()> table;  // Save Table As…
        // Whether what the window shows is finished; none: always.
        std::function<bool()> finished;
    };

    // Adds the entries to `window` (keys) and, when given, to `menu_owner`'s context menu. A
    // failed save goes to `report` and leaves an existing file as it was.
    PictureActions(QWidget& window, QWidget* menu_owner, Source source, ErrorReporter report);

    void set_file_chooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    // Enabled once what the window shows is finished, disabled while it is computed.
    void set_available(bool available);

private:
    void add(QWidget& window, QWidget* menu_owner, const char* name, const QString& text,
             const QKeySequence& keys, std::function<void()> handler);
    void refuse_unless_available() const;
    void copy_picture();
    void save(const QString& caption, const QString& filter,
              const std::function<OfferedFile()>& file);

    Source source_;
    ErrorReporter report_;
    FileChooser choose_file_;
    std::vector<QAction*> actions_;
};

}  // namespace cobweb
