#pragma once
// The time series' own window. How a request travels:
//   rate bar, start bar (through the caller's calls), or a rate from the orbit diagram; the
//   steps box, the second start's choice, the zoom in n (drag, wheel, Backspace, Home), resize
//   -> request_series(): the request, zoom, picture size and number format as a SeriesJob
//   -> SeriesComputation: the core's series and picture on a worker thread; a newer job stops
//      the older one, Esc or Cancel stops it and keeps the picture shown before
//   -> show_result() on the event thread: the canvas shows the core's picture as it is, the
//      text line what it shows.
// The pointer and the keyboard cursor (Left, Right) only read the result: the text line names
// the step's n, x_n and x'_n with all 17 digits.

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "text/number_format.h"
#include "time_series_window/second_start.h"
#include "time_series_window/series_computation.h"
#include "time_series_window/step_zoom.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"
#include "widgets/steps_box.h"

class QAction;
class QComboBox;
class QLabel;

namespace cobweb {

class SeriesCanvas;
class StepsBox;
class TextLine;
class PictureActions;
class WorkProgress;

// The steps box's bounds and default: the core's, from the window's least N on.
inline constexpr StepLimits time_series_step_limits{
    time_series_window_steps_min, time_series_steps_default, time_series_steps_max};

// What a reopened window takes over from the last one.
struct TimeSeriesView {
    std::int64_t steps = time_series_steps_default;
    SecondStartChoice second_start;
};

class TimeSeriesWindow : public QWidget {
    Q_OBJECT

public:
    // Without a reporter, errors are shown in the error box.
    explicit TimeSeriesWindow(ErrorReporter report, QWidget* parent = nullptr);
    ~TimeSeriesWindow() override;

    // The rate bar's position: the series follows the bars again at its rate.
    void set_rate_position(int position);
    // The start bar's position: x0.
    void set_start_position(int position);
    // A rate from the orbit diagram, kept until the rate bar moves. `neighbour`, the rate of a
    // column beside it, decides how many digits the window shows; the full value stays in the
    // text line's tool tip and in Copy Rate.
    void show_rate_from_diagram(double w, std::optional<double> neighbour = std::nullopt);
    void set_file_chooser(FileChooser chooser);

    void zoom_to(const std::optional<StepRange>& steps);
    void zoom_back();
    void show_all_steps();
    // Stops the computation and keeps the picture shown before.
    void cancel_computation();

    TimeSeriesView view() const;
    void restore_view(const TimeSeriesView& view);

    // What the window shows, for whoever looks from outside (the tests among them).
    double rate() const { return rate_; }
    double start() const { return start_; }
    bool follows_bars() const { return !rate_from_diagram_; }
    bool computing() const;
    // The shown result when it matches the current settings; none while computing.
    const SeriesResult* finished_result() const;
    QString text_line() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_controls();
    SeriesCanvas* make_canvas();
    void add_zoom_actions();
    void guarded(const std::function<void()>& handler);

    SeriesJob current_job() const;
    double current_offset() const;
    void request_series();
    void steps_changed();
    void show_result(SeriesResult result);
    void show_failure(const QString& message);
    void computation_ended();
    void show_state();
    void update_zoom_actions();
    void update_text_line();
    void update_title();
    void update_rate_tip();
    // The rate to the digits that matter: those that tell the diagram's columns apart.
    QString shown_rate() const;
    void copy_rate() const;
    void describe_picture();
    void show_notice(const QString& notice);

    std::optional<std::int64_t> step_at_pixel(int x, int y) const;
    void point_at(const std::optional<QPoint>& pixel);
    void drag_over(int x0, int x1);
    void wheel_at(int notches, int x);
    void move_cursor(int by);
    void mark_step();

    ErrorReporter report_;
    NumberFormat number_format_;
    SeriesCanvas* canvas_ = nullptr;
    TextLine* text_line_ = nullptr;
    StepsBox* steps_ = nullptr;
    QComboBox* second_start_ = nullptr;
    WorkProgress* progress_ = nullptr;
    QAction* cancel_ = nullptr;
    QAction* zoom_back_ = nullptr;
    QAction* all_steps_ = nullptr;
    std::unique_ptr<SeriesComputation> computation_;
    PictureActions* save_actions_ = nullptr;

    double rate_ = 0;
    double start_ = 0;
    bool rate_from_diagram_ = false;
    std::optional<double> neighbouring_rate_;  // of the diagram's column beside the rate's
    StepZoom zoom_;
    std::optional<SeriesJob> last_job_;  // the request being computed or last shown
    std::optional<SeriesResult> result_;
    std::optional<std::int64_t> pointed_step_;  // under the pointer
    std::optional<std::int64_t> cursor_step_;   // the keyboard's
    QString notice_;
};

}  // namespace cobweb
