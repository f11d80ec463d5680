#pragma once
// The diagram's view of the period-doubling cascade, three entries of its context menu:
//   Period Doublings (Ctrl+B, checkable): a thin line at each rate where a period begins,
//       with the period, over the shown range;
//   Cascade…: the cascade's table in a window of its own, whose rows zoom the diagram;
//   Colour by Period (checkable): the repeating columns in the colours of their periods.
// The cascade comes from CascadeCache, computed once per run on a thread of its own; until it
// is there the marks are simply not drawn yet.

#include <QObject>
#include <functional>
#include <vector>

#include "diagram_marks/cascade_marks.h"
#include "diagram_window/cascade_table_window.h"
#include "orbit/diagram_range.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"
#include "widgets/one_window.h"

class QAction;
class QWidget;

namespace cobweb {

class DiagramCascadeActions : public QObject {
public:
    struct Handlers {
        std::function<void()> changed;  // the marks or the colours are to be shown anew
        std::function<void(const Cascade& cascade, int row)> row_chosen;
    };

    // The keys work anywhere in `window`; the entries show in `menu_owner`'s context menu.
    DiagramCascadeActions(QWidget& window, QWidget& menu_owner, Handlers handlers,
                          ErrorReporter report);

    bool doublings_shown() const;
    bool coloured_by_period() const;
    // Both switches as a reopened window takes them over from the last one.
    void restore(bool doublings_shown, bool coloured_by_period);
    // The rates to mark: none while Period Doublings is off or the cascade is not known yet.
    const std::vector<PeriodOnset>& onsets() const;
    void set_file_chooser(FileChooser chooser);

private:
    void show_doublings(bool shown);
    void open_table();
    void cascade_ready();

    QWidget& window_;
    Handlers handlers_;
    ErrorReporter report_;
    FileChooser choose_file_;
    QAction* doublings_ = nullptr;
    QAction* colours_ = nullptr;
    OneWindow<CascadeTableWindow> table_;  // a child of the diagram's window
    std::vector<PeriodOnset> onsets_;
    std::vector<PeriodOnset> no_onsets_;
    bool failure_told_ = false;
};

}  // namespace cobweb
