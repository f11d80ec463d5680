#pragma once
// Taking the picture and the history out of the window: copy the picture, save it as PNG,
// save the history as text. None of these is a command of the plot: they read the picture and
// the memo and change neither them nor the plot state.
//
// The picture's two are the PictureActions every picture window has. Reached through pb's
// context menu (Copy Picture, Save Picture As…), m_hist's standard
// context menu plus Save History As…, and window-wide shortcuts that the menus show:
// Ctrl+Shift+C, Ctrl+S and Ctrl+Shift+S. Ctrl+C in the memo stays the memo's own copy.

#include <QObject>

#include "model/plot_description.h"
#include "plot/raster_surface.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"
#include "widgets/picture_actions.h"

class QAction;
class QPlainTextEdit;
class QPoint;
class QScrollBar;

namespace cobweb {

class SaveCopyActions : public QObject {
public:
    // The window's parts these actions work on; all of them outlive the actions.
    struct Window {
        QWidget& form;
        QWidget& pb;
        QPlainTextEdit& m_hist;
        const QScrollBar& sb_x;
        const QScrollBar& sb_startx;
        const RasterSurface& picture;
        // What the picture shows, which a saved file names in its text chunks.
        const PlotDescription& plot;
    };

    // A failed save goes to `report` with the file's name and the system's reason; the
    // window goes on as after any error.
    SaveCopyActions(const Window& window, ErrorReporter report);

    void set_file_chooser(FileChooser chooser);

private:
    OfferedFile picture_file() const;
    void save_history();
    void show_history_menu(const QPoint& position);

    Window window_;
    ErrorReporter report_;
    FileChooser choose_file_;
    PictureActions* picture_ = nullptr;
    QAction* save_history_ = nullptr;
};

}  // namespace cobweb
