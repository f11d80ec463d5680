#pragma once
// How the user moves through the diagram's ranges: a dragged rectangle, the wheel, Zoom Back
// (Backspace) and Whole Map (Home), the last two also in the diagram's context menu and
// disabled where they would do nothing. A turn of the wheel, however many notches, is one step
// that Zoom Back undoes. A range too narrow for the picture's pixels is refused with a notice.

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

#include "diagram_window/zoom_history.h"
#include "widgets/error_report.h"

class QAction;
class QTimer;
class QWidget;

namespace cobweb {

class DiagramZoom : public QObject {
public:
    struct Handlers {
        std::function<QSize()> picture_size;  // the columns and rows a new range would get
        std::function<void()> changed;        // the current range changed
        // A refusal or a word on a key that did nothing; empty clears the last one.
        std::function<void(const QString& notice)> noticed;
    };

    // The actions' keys work while `canvas` has the focus: in the steps box, Home and
    // Backspace edit the number.
    DiagramZoom(QWidget& canvas, Handlers handlers, ErrorReporter report);

    const DiagramRange& range() const { return history_.current(); }
    const ZoomHistory& history() const { return history_; }
    // The history as it was, as when the window opens again.
    void restore(const ZoomHistory& history);

    // Into the rectangle drawn over a `columns` x `rows` picture of `shown` (edges as
    // rectangle_range takes them).
    void zoom_to_rectangle(const DiagramRange& shown, int columns, int rows, int left, int right,
                           int bottom, int top);
    void zoom_by_wheel(int notches, double rate_fraction, double x_fraction);
    // To `range` as one step, as a dragged rectangle does; refused like it.
    void zoom_to(const DiagramRange& range);
    void zoom_back();
    void show_whole_map();

private:
    bool refused(const DiagramRange& range);
    void go_to(const DiagramRange& range, bool new_step);
    void update_actions();
    void changed();

    Handlers handlers_;
    ZoomHistory history_;
    QAction* zoom_back_ = nullptr;
    QAction* whole_map_ = nullptr;
    QTimer* wheel_turn_ = nullptr;
};

}  // namespace cobweb
