#pragma once
// Taking the diagram out of its window: Copy Picture (Ctrl+Shift+C), Save Picture As…
// (Ctrl+S, the picture exactly as the core rendered it, as PNG) and Save Table As…
// (Ctrl+Shift+S, one CSV row per column). They read the last finished result and change
// nothing. The keys work anywhere in the diagram's window and are shown in the diagram's
// context menu. While the diagram is being computed they are disabled, and their tool tips say
// why: the picture they would take is not there yet.

#include <QObject>
#include <functional>
#include <vector>

#include "diagram_window/diagram_computation.h"
#include "orbit/diagram_image.h"
#include "output/picture_texts.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

class QAction;

namespace cobweb {

class DiagramSaveActions : public QObject {
public:
    struct Source {
        // The diagram for the window's current range, size and steps; none while it is
        // being computed.
        std::function<const DiagramResult*()> result;
        // Its picture as the window shows it (in the period colours, when chosen).
        std::function<const DiagramImage*()> picture;
    };

    // Adds the actions to `window` (keys) and to `menu_owner`'s context menu. A failed save
    // goes to `report` and leaves an existing file as it was.
    DiagramSaveActions(QWidget& window, QWidget& menu_owner, Source source, ErrorReporter report);

    void set_file_chooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    // Enabled when the diagram of the current request is shown, disabled while it is computed.
    void set_available(bool available);

private:
    void add_action(QWidget& window, QWidget& menu_owner, const char* name, const QString& text,
                    const QKeySequence& keys, void (DiagramSaveActions::*handler)());
    const DiagramResult& finished_result() const;
    const DiagramImage& shown_picture() const;
    void copy_picture();
    void save_picture();
    void save_table();
    void save(const QString& caption, const std::string& suggested_name, const QString& filter,
              const QByteArray& bytes);

    Source source_;
    ErrorReporter report_;
    FileChooser choose_file_;
    std::vector<QAction*> actions_;
};

// The table of a diagram: the header, then one row per column.
QByteArray diagram_table(const DiagramResult& result);

// What a saved picture of `result`, shown as `picture`, names in its text chunks.
DiagramPictureSettings picture_settings(const DiagramResult& result, const DiagramImage& picture);

}  // namespace cobweb
