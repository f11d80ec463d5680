/*
 * Builds the orbit diagram window and turns what happens in it into requests. Zooms, the steps
 * box, the start position and the show and locale events lead to request_diagram(), directly or
 * through DiagramZoom, and the computation's callbacks bring back a result or a failure. The
 * window keeps the last result beside the last job; finished_result() compares the two, so that
 * saving, the keyboard cursor and the text line do not read a picture that answers an older
 * request.
 */
#include "diagram_window/orbit_diagram_window.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

#include "diagram_window/diagram_canvas.h"
#include "diagram_window/diagram_cascade_actions.h"
#include "diagram_window/diagram_files.h"
#include "diagram_window/diagram_zoom.h"
#include "diagram_window/lyapunov_strip.h"
#include "diagram_window/period_legend.h"
#include "help_window/help_action.h"
#include "model/plot_state.h"
#include "output/locale_number_format.h"
#include "widgets/guarded_handler.h"
#include "widgets/initial_size.h"
#include "widgets/steps_box.h"
#include "widgets/text_line.h"
#include "widgets/window_accessible.h"
#include "widgets/window_action.h"
#include "widgets/window_icon.h"
#include "widgets/work_progress.h"

namespace cobweb {
namespace {

// The stops are the box's own, so the tip cannot name others.
QString steps_tool_tip(const QLocale& locale) {
    return QStringLiteral(
               "How many steps each column's orbit may take before it counts as not "
               "repeating. ") +
           steps_keys_tip(diagram_step_limits, locale);
}

}  // namespace

OrbitDiagramWindow::OrbitDiagramWindow(ErrorReporter report, RateBarMover move_rate_bar,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      report_(std::move(report)),
      move_rate_bar_(std::move(move_rate_bar)),
      number_format_(system_number_format()) {
    // The zoom and the actions built below are handed report_, so the fallback has to be in place
    // before them.
    if (!report_) {
        report_ = [this](const QString& message) { show_error_box(this, message); };
    }
    setObjectName(QStringLiteral("OrbitDiagram"));
    setWindowTitle(QStringLiteral("Orbit Diagram"));
    setWindowIcon(program_icon());
    read_as_window(*this);
    // Rates grow to the right like the rate bar's, in every language.
    setLayoutDirection(Qt::LeftToRight);
    computation_ = std::make_unique<DiagramComputation>(
        [this](DiagramResult result) { guarded([&] { show_result(std::move(result)); }); },
        [this](const QString& message) { show_failure(message); });
    build_controls();
    zoom_ = new DiagramZoom(
        *canvas_,
        {[this] { return canvas_->picture_area().size(); }, [this] { request_diagram(); },
         [this](const QString& notice) { show_notice(notice); }},
        report_);
    save_actions_ = new PictureActions(*this, canvas_,
                                       diagram_picture_source([this] { return finished_result(); },
                                                              [this] { return shown_picture(); }),
                                       report_);
    cascade_actions_ = new DiagramCascadeActions(
        *this, *canvas_,
        {[this] { cascade_view_changed(); },
         [this](const Cascade& cascade, int row) { zoom_to_cascade_row(cascade, row); }},
        report_);
    cancel_ = add_window_action(
        *this, nullptr,
        {"cancel_computation", QStringLiteral("Cancel"), QKeySequence(Qt::Key_Escape)},
        [this] { cancel_computation(); }, report_);
    cancel_->setEnabled(false);
    // The line shows the rate to the digits that tell columns apart; this takes the exact one.
    add_menu_separator(*canvas_);
    add_window_action(
        *this, canvas_,
        {"copy_rate", QStringLiteral("Copy Rate"), QKeySequence(Qt::CTRL | Qt::Key_C)},
        [this] { copy_rate(); }, report_);
    // show_picture() goes through the computation, the cascade actions and the save actions, so it
    // can only come after these exist. The window has no result yet, so this gives the canvas bare
    // axes and makes saving unavailable.
    show_picture();
    add_close_action(*this, report_);
    add_help_action(*this, *canvas_, report_, QStringLiteral("The orbit diagram window"));
    update_text_line();
    resize_to_fit_screen(*this);
}

OrbitDiagramWindow::~OrbitDiagramWindow() = default;

QString OrbitDiagramWindow::general_description() {
    return QStringLiteral("The values each rate's orbit settles on, rate w to the right and x up");
}

void OrbitDiagramWindow::guarded(const std::function<void()>& handler) {
    run_guarded(handler, report_);
}

void OrbitDiagramWindow::build_controls() {
    canvas_ = make_canvas();
    strip_ = new LyapunovStrip(this);
    strip_->setObjectName(QStringLiteral("lyapunov_strip"));
    strip_->setAccessibleName(QStringLiteral("Lyapunov exponent per column"));
    strip_->setToolTip(
        QStringLiteral("The Lyapunov exponent of each column: below the dashed zero line the "
                       "orbit is stable; above 0 nearby orbits separate: chaos, or an unstable "
                       "orbit such as x0 = 1"));
    text_line_ = new TextLine(QStringLiteral("Column details"), this);

    steps_ = new StepsBox(
        diagram_step_limits, [this](const QString& refusal) { show_notice(refusal); }, this);
    steps_->setToolTip(steps_tool_tip(steps_->locale()));
    QLabel* steps_label = steps_->make_label();
    // valueChanged fires for setValue() too, which is why restore_view() and cancel_computation()
    // block the box's signals: a value set there must not start a request by itself.
    connect(steps_, &QSpinBox::valueChanged, this,
            guarded_slot([this] { request_diagram(); }, report_));

    legend_ = new PeriodLegend(this);
    legend_->hide();
    // Takes the cancel, the amount of work done and the tick. Each tick's show_picture() fetches
    // the computation's preview, so columns appear while the job is still running.
    progress_ = new WorkProgress({guarded_slot([this] { cancel_computation(); }, report_),
                                  [this] { return computation_->work_done(); },
                                  guarded_slot([this] { show_picture(); }, report_)},
                                 this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(steps_label);
    controls->addWidget(steps_);
    controls->addWidget(progress_, 1);
    controls->addStretch();
    controls->addWidget(legend_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addWidget(strip_);
    layout->addWidget(text_line_);
    layout->addLayout(controls);
}

DiagramCanvas* OrbitDiagramWindow::make_canvas() {
    auto* canvas = new DiagramCanvas(this);
    canvas->setObjectName(QStringLiteral("diagram"));
    canvas->setAccessibleName(QStringLiteral("Orbit diagram"));
    canvas->setAccessibleDescription(general_description());
    canvas->setToolTip(QStringLiteral(
        "Drag a rectangle to zoom into it, turn the wheel to zoom around the pointer; "
        "Backspace zooms back, Home shows the whole map. Click a column (or press Enter on the "
        "cursor, moved with Left and Right) to move the rate bar there."));
    canvas->set_number_format(number_format_);
    // Exceptions must not escape into Qt's event loop, so each handler goes through guarded().
    // zoom_ is still null while this runs; the lambdas capture this and read the member only when
    // called, after the constructor has set it. Enter without a keyboard cursor passes -1 to
    // choose_column(), which ignores it.
    canvas->set_handlers({
        [this](int column) { guarded([=, this] { point_at(column); }); },
        [this](int column) { guarded([=, this] { choose_column(column); }); },
        [this](int left, int right, int bottom, int top) {
            guarded([=, this] { zoom_to_rectangle(left, right, bottom, top); });
        },
        [this](int notches, double rate_fraction, double x_fraction) {
            guarded([=, this] { zoom_->zoom_by_wheel(notches, rate_fraction, x_fraction); });
        },
        [this](int step) { guarded([=, this] { move_cursor(step); }); },
        [this] { guarded([this] { choose_column(cursor_column()); }); },
        [this] { guarded([this] { zoom_back(); }); },
        [this] { guarded([this] { show_whole_map(); }); },
        [this] { guarded([this] { request_diagram(); }); },
    });
    return canvas;
}

void OrbitDiagramWindow::set_start_position(int position) {
    // Kept even while the window is hidden: request_diagram() returns early then, and showEvent()
    // asks again with this value.
    start_position_ = position;
    guarded([this] { request_diagram(); });
}

void OrbitDiagramWindow::set_rate_position(int position) {
    // Moving the marker needs no new diagram. Its rate is also where move_cursor() first puts the
    // keyboard cursor.
    marker_rate_ = rate_from_position(position);
    canvas_->set_marker_rate(marker_rate_);
}

void OrbitDiagramWindow::set_file_chooser(FileChooser chooser) {
    // Copied here and moved on the next line; the other way round, this call would get a chooser
    // already moved from.
    save_actions_->set_file_chooser(chooser);
    cascade_actions_->set_file_chooser(std::move(chooser));
}

void OrbitDiagramWindow::add_time_series_action(RateHandler show_time_series) {
    // Beside Copy Rate: both take the rate of the column the text line reads.
    add_window_action(
        *this, canvas_,
        {"time_series_at_rate", QStringLiteral("Time Series at This Rate"),
         QKeySequence(Qt::CTRL | Qt::Key_T)},
        [this, show = std::move(show_time_series)] {
            if (const std::optional<double> w = read_rate()) {
                show(*w);
            }
        },
        report_);
    keep_help_last(*canvas_);
}

void OrbitDiagramWindow::zoom_to(const DiagramRange& range) {
    zoom_->zoom_to(range);
}

void OrbitDiagramWindow::zoom_back() {
    zoom_->zoom_back();
}

void OrbitDiagramWindow::show_whole_map() {
    zoom_->show_whole_map();
}

DiagramView OrbitDiagramWindow::view() const {
    return {zoom_->history(), steps_->value(), cascade_actions_->doublings_shown(),
            cascade_actions_->coloured_by_period()};
}

void OrbitDiagramWindow::restore_view(const DiagramView& view) {
    // Without the blocker the new step count would at once request a diagram for the old zoom.
    // Steps and cascade switches are set before the zoom is restored, so that a request made for
    // the restored range already carries them.
    const QSignalBlocker quiet(steps_);
    steps_->setValue(static_cast<int>(view.steps));
    cascade_actions_->restore(view.period_doublings, view.colour_by_period);
    zoom_->restore(view.zoom);
}

const DiagramRange& OrbitDiagramWindow::range() const {
    return zoom_->range();
}

bool OrbitDiagramWindow::computing() const {
    return computation_->busy();
}

const DiagramResult* OrbitDiagramWindow::finished_result() const {
    // A result alone is not enough. After a failure result_ still holds the older picture, but
    // last_job_ is empty, so nothing counts as finished; after a cancel last_job_ is set back to
    // the kept result's job, so that picture counts again. The returned pointer leads into result_
    // and must not be kept past the next show_result(), which overwrites it.
    if (computing() || !result_ || !last_job_ || !(result_->job == *last_job_)) {
        return nullptr;
    }
    return &*result_;
}

const DiagramImage* OrbitDiagramWindow::shown_picture() const {
    const DiagramResult* result = finished_result();
    if (result == nullptr) {
        return nullptr;
    }
    return tinted_ ? &*tinted_ : &result->image;
}

int OrbitDiagramWindow::cursor_column() const {
    const DiagramResult* result = finished_result();
    if (result == nullptr || !cursor_rate_) {
        return -1;
    }
    // The cursor is stored as a rate and its column looked up anew, so it survives zooming and
    // resizing. At w = 3.5 it stands near the middle of a picture from 3 to 4; after a zoom to 3.6
    // to 4 the rate lies outside and the answer is -1, until a wider range brings it back.
    return column_at_rate(result->job.range, column_count(*result), *cursor_rate_).value_or(-1);
}

QString OrbitDiagramWindow::text_line() const {
    return text_line_->text();
}

void OrbitDiagramWindow::mousePressEvent(QMouseEvent* event) {
    // A click beside the controls gives the diagram the keys, as a click on it does.
    canvas_->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void OrbitDiagramWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Requests made while the window was hidden were dropped, so this one catches up. If the
    // window is shown again with nothing changed, the job equals the last one and the picture is
    // only redrawn.
    guarded([this] { request_diagram(); });
}

void OrbitDiagramWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // The canvas gets the new format before the request, because the width of its labels
        // decides how many columns the job asks for.
        number_format_ = system_number_format();
        canvas_->set_number_format(number_format_);
        update_text_line();
        guarded([this] { request_diagram(); });  // the labels' room may have changed
    }
    QWidget::changeEvent(event);
}

}  // namespace cobweb
