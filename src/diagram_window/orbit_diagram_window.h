#pragma once
// The orbit diagram's own window. How a request travels:
//   start bar, rate bar (through the caller's callbacks), steps box, zoom (DiagramZoom: drag,
//   wheel, Backspace, Home), resize
//   -> request_diagram(): the range, start, steps and picture size as a DiagramJob
//   -> DiagramComputation: compute_diagram_columns on a worker thread, each column drawn into
//      the picture as soon as it is done; a newer job stops the older one, Esc or Cancel stops
//      it and keeps the picture shown before; the new range's axes show at once and each
//      column as it is done (WorkProgress ticks)
//   -> show_result() on the event thread: canvas, exponent strip and text line show it.
// The pointer and the keyboard cursor only read the result; a click or Enter hands a rate bar
// position back to the caller, who moves the bar as the user would. The cascade's actions
// (DiagramCascadeActions) add marks, period colours and a table whose rows zoom the diagram;
// the colours are a tinted copy of the finished picture, so switching them computes nothing.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "diagram_window/diagram_computation.h"
#include "diagram_window/zoom_history.h"
#include "text/number_format.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"
#include "widgets/steps_box.h"

class QAction;

namespace cobweb {

struct Cascade;
class DiagramCanvas;
class DiagramCascadeActions;
class PeriodLegend;
class StepsBox;
class WorkProgress;
class PictureActions;
class DiagramZoom;
class LyapunovStrip;
class TextLine;

// The steps box's bounds and default: the core's.
inline constexpr StepLimits diagram_step_limits{diagram_steps_min, diagram_steps_default,
                                                diagram_steps_max};

// What a reopened window takes over from the last one: the zoom, the steps, and whether the
// period doublings are marked and the columns coloured by period.
struct DiagramView {
    ZoomHistory zoom;
    std::int64_t steps = diagram_steps_default;
    bool period_doublings = false;
    bool colour_by_period = false;
};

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
    // "Time Series at This Rate" (Ctrl+T) in the diagram's menu: hands the exact rate of the
    // column the text line reads (under the pointer or the menu, else under the keyboard
    // cursor) to `show_time_series`; without such a column it says what is needed.
    using RateHandler = std::function<void(double w)>;
    void add_time_series_action(RateHandler show_time_series);

    // To `range` as one zoom step, as a dragged rectangle does.
    void zoom_to(const DiagramRange& range);
    void zoom_back();
    void show_whole_map();
    // Stops the computation and keeps the picture shown before.
    void cancel_computation();

    DiagramView view() const;
    void restore_view(const DiagramView& view);

    // What the window shows, for whoever looks from outside (the tests among them).
    const DiagramRange& range() const;
    bool computing() const;
    // The shown diagram when it matches the current request; none while computing.
    const DiagramResult* finished_result() const;
    // The finished diagram's picture as shown: tinted by period while Colour by Period is on.
    // None while computing.
    const DiagramImage* shown_picture() const;
    // The keyboard cursor's column in the finished diagram, or -1.
    int cursor_column() const;
    QString text_line() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build_controls();
    DiagramCanvas* make_canvas();
    void guarded(const std::function<void()>& handler);

    void request_diagram();
    void show_picture();
    void show_result(DiagramResult result);
    void show_failure(const QString& message);
    void show_notice(const QString& notice);
    void computation_ended();
    void zoom_to_rectangle(int left, int right, int bottom, int top);
    void point_at(int column);
    void move_cursor(int step);
    void choose_column(int column);
    void update_text_line();
    // The column the text line reads and the actions take: the one the menu was opened over or
    // the pointer is on, else the keyboard cursor's; -1 without one or while computing. Never
    // a column the pointer has left.
    int read_column() const;
    // The rate of read_column(), or none after saying in the text line what is needed.
    std::optional<double> read_rate();
    void copy_rate();
    void describe_cursor();
    // The diagram's description for screen readers while the keyboard cursor is on no column.
    static QString general_description();
    void cascade_view_changed();
    void update_tint();
    void zoom_to_cascade_row(const Cascade& cascade, int row);

    ErrorReporter report_;
    RateBarMover move_rate_bar_;
    DiagramCanvas* canvas_ = nullptr;
    LyapunovStrip* strip_ = nullptr;
    TextLine* text_line_ = nullptr;
    StepsBox* steps_ = nullptr;
    WorkProgress* progress_ = nullptr;
    QAction* cancel_ = nullptr;
    std::unique_ptr<DiagramComputation> computation_;
    PictureActions* save_actions_ = nullptr;
    DiagramZoom* zoom_ = nullptr;
    DiagramCascadeActions* cascade_actions_ = nullptr;
    PeriodLegend* legend_ = nullptr;

    int start_position_ = 100;
    double marker_rate_ = -1;
    std::optional<DiagramJob> last_job_;  // the request being computed or last shown
    std::optional<DiagramResult> result_;
    std::optional<DiagramImage> tinted_;  // result_'s picture by period, while that is shown
    int hovered_column_ = -1;             // the column under the pointer, or -1
    std::optional<double> cursor_rate_;   // the keyboard cursor stays on its rate
    QString notice_;
    NumberFormat number_format_;
};

}  // namespace cobweb
