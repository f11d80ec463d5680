#pragma once
// The orbit diagram's own window. How a request travels:
//   start bar, rate bar (through the caller's callbacks), steps box, zoom (drag, wheel,
//   Backspace, Home), resize
//   -> request_diagram(): the range, start, steps and picture size as a DiagramJob
//   -> DiagramComputation: compute_diagram and the picture on a worker thread; a newer job
//      stops the older one; progress shows after 0.2 s
//   -> show_result() on the event thread: canvas, exponent strip and text line show it.
// The pointer and the keyboard cursor only read the result; a click or Enter hands a rate bar
// position back to the caller, who moves the bar as the user would.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "diagram_window/diagram_computation.h"
#include "diagram_window/diagram_range.h"
#include "text/number_format.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

class QLabel;
class QProgressBar;
class QSpinBox;
class QTimer;

namespace cobweb {

class DiagramCanvas;
class DiagramSaveActions;
class LyapunovStrip;

class OrbitDiagramWindow : public QWidget {
    Q_OBJECT

public:
    // Moves the caller's rate bar to a position, as if the user had moved it.
    using RateBarMover = std::function<void(int position)>;

    // Without a reporter, errors are shown in the error box.
    OrbitDiagramWindow(ErrorReporter report, RateBarMover move_rate_bar, QWidget* parent = nullptr);
    ~OrbitDiagramWindow() override;

    // The start bar's position: every column's orbit starts at its value.
    void set_start_position(int position);
    // The rate bar's position: the marker stands at its rate.
    void set_rate_position(int position);
    void set_file_chooser(FileChooser chooser);

    void zoom_back();
    void show_whole_map();

    // What the window shows, for whoever looks from outside (the tests among them).
    const DiagramRange& range() const { return range_; }
    bool computing() const;
    // The shown diagram when it matches the current request; none while computing.
    const DiagramResult* finished_result() const;
    int cursor_column() const { return cursor_column_; }
    QString text_line() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_controls();
    void add_zoom_actions();
    DiagramCanvas* make_canvas();
    void guarded(const std::function<void()>& handler);

    void request_diagram();
    void show_result(DiagramResult result);
    void show_failure(const QString& message);
    void zoom_to(const DiagramRange& zoomed);
    void zoom_to_rectangle(int left, int right, int bottom, int top);
    void zoom_by_wheel(int notches, double rate_fraction, double x_fraction);
    void point_at(int column);
    int marker_column() const;
    void move_cursor(int step);
    void choose_column(int column);
    void update_progress();
    void update_text_line();

    ErrorReporter report_;
    RateBarMover move_rate_bar_;
    DiagramCanvas* canvas_ = nullptr;
    LyapunovStrip* strip_ = nullptr;
    QLabel* text_line_ = nullptr;
    QSpinBox* steps_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* progress_delay_ = nullptr;
    QTimer* progress_poll_ = nullptr;
    DiagramComputation* computation_ = nullptr;
    DiagramSaveActions* save_actions_ = nullptr;

    DiagramRange range_ = whole_map();
    std::vector<DiagramRange> zoom_history_;
    int start_position_ = 100;
    double marker_rate_ = -1;
    std::optional<DiagramJob> last_job_;  // the request being computed or last shown
    std::optional<DiagramResult> result_;
    int shown_column_ = -1;  // the column the text line describes
    int cursor_column_ = -1;
    QString notice_;
    NumberFormat number_format_;
};

}  // namespace cobweb
