/*
 * Builds the window and turns each change of its settings into a request for a new series. A
 * setter stores the new value in a member or a control and then calls request_series(), which
 * takes no arguments and works from that stored state, so the storing has to come first.
 * SeriesComputation answers later through show_result() or show_failure(). Handlers run through
 * guarded() or are registered together with report_, so that errors have one place to go.
 */
#include "time_series_window/time_series_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "help_window/help_action.h"
#include "model/plot_state.h"
#include "output/locale_number_format.h"
#include "text/round_trip_text.h"
#include "time_series_window/series_canvas.h"
#include "time_series_window/series_files.h"
#include "widgets/guarded_handler.h"
#include "widgets/initial_size.h"
#include "widgets/named_choice_box.h"
#include "widgets/steps_box.h"
#include "widgets/text_line.h"
#include "widgets/window_action.h"
#include "widgets/window_icon.h"
#include "widgets/work_progress.h"
#include "widgets/zoom_actions.h"

namespace cobweb {

TimeSeriesWindow::TimeSeriesWindow(ErrorReporter report, QWidget* parent)
    : QWidget(parent, Qt::Window),
      report_(std::move(report)),
      number_format_(system_number_format()) {
    // Has to happen before the controls and actions are built, since they are handed report_ as it
    // is at that moment.
    if (!report_) {
        report_ = [this](const QString& message) { show_error_box(this, message); };
    }
    setObjectName(QStringLiteral("TimeSeries"));
    setWindowIcon(program_icon());
    // Steps grow to the right, in every language.
    setLayoutDirection(Qt::LeftToRight);
    computation_ = std::make_unique<SeriesComputation>(
        [this](SeriesResult result) { guarded([&] { show_result(std::move(result)); }); },
        [this](const QString& message) { show_failure(message); });
    // Creates canvas_, which the actions and menu separators below take as their menu's owner, so
    // it must run before them.
    build_controls();
    // The source asks finished_result() on each use, so copying and saving are refused while the
    // shown picture belongs to older settings. The calls from here on also set the order of the
    // menu: taking out, zooming, then Copy Rate.
    save_actions_ = new PictureActions(
        *this, canvas_, series_picture_source([this] { return finished_result(); }), report_);
    add_menu_separator(*canvas_);
    add_zoom_actions();
    add_menu_separator(*canvas_);
    add_window_action(
        *this, canvas_, {"copy_rate", QStringLiteral("Copy Rate"), QKeySequence()},
        [this] { copy_rate(); }, report_);
    // With no menu owner, Cancel is reached by Escape and not listed in the canvas's menu.
    cancel_ = add_window_action(
        *this, nullptr,
        {"cancel_computation", QStringLiteral("Cancel"), QKeySequence(Qt::Key_Escape)},
        [this] { cancel_computation(); }, report_);
    // Nothing is being computed yet, so there is nothing to cancel.
    cancel_->setEnabled(false);
    add_close_action(*this, report_);
    add_help_action(*this, *canvas_, report_, QStringLiteral("The time series window"));
    show_state();
    resize_to_fit_screen(*this);
}

TimeSeriesWindow::~TimeSeriesWindow() = default;

// Wraps handlers that are not connected through guarded_slot(), such as the canvas's callbacks,
// the public setters and Qt's event overrides, so that they share the same error reporting.
void TimeSeriesWindow::guarded(const std::function<void()>& handler) {
    run_guarded(handler, report_);
}

void TimeSeriesWindow::build_controls() {
    canvas_ = make_canvas();
    text_line_ = new TextLine(QStringLiteral("Step details"), this);

    steps_ = new StepsBox(
        time_series_step_limits, [this](const QString& refusal) { show_notice(refusal); }, this);
    steps_->setAccessibleDescription(QStringLiteral("The last step shown: x_0 to x_N"));
    steps_->setToolTip(QStringLiteral("The last step: the series shows x_0 to x_N. ") +
                       steps_keys_tip(time_series_step_limits, steps_->locale()));
    QLabel* steps_label = steps_->make_label();
    connect(steps_, &QSpinBox::valueChanged, this,
            guarded_slot([this] { steps_changed(); }, report_));

    second_start_ = new QComboBox(this);
    second_start_->setObjectName(QStringLiteral("second_start"));
    read_by_its_name(*second_start_);
    // The items are added in the order of the choices, so an item's index is also the choice's
    // index. view(), restore_view() and the text line depend on this when they pass currentIndex()
    // to second_start_choice().
    for (int index = 0; index < second_start_choice_count(); ++index) {
        second_start_->addItem(second_start_name(second_start_choice(index)));
    }
    second_start_->setAccessibleName(QStringLiteral("Second start"));
    second_start_->setAccessibleDescription(
        QStringLiteral("A second orbit from x0 + D, drawn in orange, with the distance of the "
                       "two below"));
    second_start_->setToolTip(
        QStringLiteral("A second start a hair away from x0: the strip below shows how fast the "
                       "two orbits part"));
    // The '&' makes Alt+T the label's key, and the buddy below is what receives the focus.
    auto* second_label = new QLabel(QStringLiteral("Second s&tart:"), this);
    second_label->setBuddy(second_start_);
    // Connected only after the box is filled: adding the first item makes index 0 current and
    // emits this signal, which would request a series while the window is still half built.
    connect(second_start_, &QComboBox::currentIndexChanged, this,
            guarded_slot([this] { request_series(); }, report_));

    progress_ = new WorkProgress(guarded_slot([this] { cancel_computation(); }, report_), this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(steps_label);
    controls->addWidget(steps_);
    controls->addSpacing(12);
    controls->addWidget(second_label);
    controls->addWidget(second_start_);
    // The stretch gives the progress display the width left over, so the controls before it stay
    // together on the left.
    controls->addWidget(progress_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(canvas_, 1);
    layout->addWidget(text_line_);
    layout->addLayout(controls);
}

// The callbacks are matched by position, so their order must follow that of the canvas's handler
// structure. Their arguments are captured by copy.
SeriesCanvas* TimeSeriesWindow::make_canvas() {
    auto* canvas = new SeriesCanvas(this);
    canvas->setObjectName(QStringLiteral("series"));
    canvas->setAccessibleName(QStringLiteral("Time series"));
    // No tool tip: it would cover the steps the pointer reads; the text line says how to
    // read and zoom instead.
    canvas->set_handlers({
        [this](std::optional<QPoint> pixel) { guarded([=, this] { point_at(pixel); }); },
        [this](int x0, int x1) { guarded([=, this] { drag_over(x0, x1); }); },
        [this](int notches, int x) { guarded([=, this] { wheel_at(notches, x); }); },
        [this](int by) { guarded([=, this] { move_cursor(by); }); },
        [this] { guarded([this] { request_series(); }); },
    });
    return canvas;
}

void TimeSeriesWindow::add_zoom_actions() {
    // The qualification is needed because the member function of the same name hides the free one.
    const ZoomActions actions = cobweb::add_zoom_actions(
        *canvas_, "all_steps", QStringLiteral("All Steps"), [this] { zoom_back(); },
        [this] { show_all_steps(); }, report_);
    zoom_back_ = actions.back;
    all_steps_ = actions.home;
}

void TimeSeriesWindow::set_rate_position(int position) {
    rate_ = rate_from_position(position);
    rate_from_diagram_ = false;
    // A neighbour left over from the diagram would make shown_rate() shorten a rate that now comes
    // from the bar.
    neighbouring_rate_.reset();
    update_title();
    guarded([this] { request_series(); });
}

void TimeSeriesWindow::set_start_position(int position) {
    start_ = start_from_position(position);
    guarded([this] { request_series(); });
}

void TimeSeriesWindow::show_rate_from_diagram(double w, std::optional<double> neighbour) {
    rate_ = w;
    rate_from_diagram_ = true;
    // Assigned even when empty, so that the neighbour of an earlier rate can't decide the digits
    // of this one. The title is updated after all three members, as it reads each of them.
    neighbouring_rate_ = neighbour;
    update_title();
    guarded([this] { request_series(); });
}

void TimeSeriesWindow::copy_rate() const {
    // All digits, with "." whatever the locale: for pasting into another program, which then
    // computes at the very rate this window shows.
    QGuiApplication::clipboard()->setText(QString::fromStdString(round_trip_text(rate_)));
}

void TimeSeriesWindow::set_file_chooser(FileChooser chooser) {
    save_actions_->set_file_chooser(std::move(chooser));
}

// Reads the controls, not the last result, so it returns the chosen settings even while their
// series is still being computed.
TimeSeriesView TimeSeriesWindow::view() const {
    return {steps_->value(), second_start_choice(second_start_->currentIndex())};
}

void TimeSeriesWindow::restore_view(const TimeSeriesView& view) {
    // With both controls' signals blocked, restoring leads to the single request at the end
    // instead of one for each control. The blockers last until the function returns, which is why
    // the request is made explicitly.
    const QSignalBlocker quiet_steps(steps_);
    const QSignalBlocker quiet_choice(second_start_);
    // QSpinBox clamps the value to its range, so a stored number of steps outside the limits ends
    // at the nearest one.
    steps_->setValue(static_cast<int>(view.steps));
    // A second start that isn't among the choices leaves the current selection as it is.
    for (int index = 0; index < second_start_choice_count(); ++index) {
        if (second_start_choice(index) == view.second_start) {
            second_start_->setCurrentIndex(index);
        }
    }
    guarded([this] { request_series(); });
}

QString TimeSeriesWindow::text_line() const {
    return text_line_->text();
}

void TimeSeriesWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The picture's size is part of a job, so the series is asked for when the window is shown,
    // whatever was requested before.
    guarded([this] { request_series(); });
}

void TimeSeriesWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Must be replaced before the request, because the job carries the number format to the
        // rendering.
        number_format_ = system_number_format();
        guarded([this] { request_series(); });  // the axes' numbers are written anew
    }
    QWidget::changeEvent(event);
}

}  // namespace cobweb
