#include "diagram_window/orbit_diagram_window.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "diagram_window/column_text.h"
#include "diagram_window/diagram_canvas.h"
#include "diagram_window/diagram_save_actions.h"
#include "diagram_window/lyapunov_strip.h"
#include "help_window/help_action.h"
#include "model/plot_state.h"
#include "output/locale_number_format.h"
#include "widgets/guarded_handler.h"
#include "widgets/window_icon.h"

namespace cobweb {
namespace {

constexpr int default_steps = 1500;
constexpr int max_steps = 1'000'000;
constexpr int min_steps = 1;
// Work shorter than this finishes before a progress bar would be worth reading.
constexpr int progress_delay_ms = 200;
constexpr int progress_poll_ms = 50;
constexpr double wheel_zoom_in = 0.8;
constexpr double wheel_zoom_out = 1.25;
// A notice, the column's line wrapped once, and the note on a flat start.
constexpr int text_line_rows = 4;

double wheel_factor(int notches) {
    double factor = 1;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        factor *= notches > 0 ? wheel_zoom_in : wheel_zoom_out;
    }
    return factor;
}

// The size the layout asks for (800 columns), within the screen: a toolkit's default would
// cut a new window to two thirds of the screen.
QSize initial_size(const QSize& wanted) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return wanted;
    }
    const QSize room = screen->availableSize() * 9 / 10;
    return wanted.boundedTo(room);
}

}  // namespace

OrbitDiagramWindow::OrbitDiagramWindow(ErrorReporter report, RateBarMover move_rate_bar,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window),
      report_(std::move(report)),
      move_rate_bar_(std::move(move_rate_bar)),
      number_format_(system_number_format()) {
    if (!report_) {
        report_ = [this](const QString& message) { show_error_box(this, message); };
    }
    setObjectName(QStringLiteral("OrbitDiagram"));
    setWindowTitle(QStringLiteral("Orbit Diagram"));
    setWindowIcon(program_icon());
    // Rates grow to the right like the rate bar's, in every language.
    setLayoutDirection(Qt::LeftToRight);
    computation_ = new DiagramComputation(
        [this](DiagramResult result) { guarded([&] { show_result(std::move(result)); }); },
        [this](const QString& message) { show_failure(message); }, this);
    build_controls();
    add_zoom_actions();
    save_actions_ = new DiagramSaveActions(
        *this, *canvas_, {[this] { return finished_result(); }, [this] { return start_position_; }},
        report_);
    canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);
    add_help_action(*this, *canvas_, report_);
    update_text_line();
    resize(initial_size(sizeHint()));
}

OrbitDiagramWindow::~OrbitDiagramWindow() = default;

void OrbitDiagramWindow::guarded(const std::function<void()>& handler) {
    run_guarded(handler, report_);
}

void OrbitDiagramWindow::build_controls() {
    canvas_ = make_canvas();
    strip_ = new LyapunovStrip(this);
    strip_->setObjectName(QStringLiteral("lyapunov_strip"));
    strip_->setAccessibleName(QStringLiteral("Lyapunov exponent per column"));
    strip_->setToolTip(
        QStringLiteral("The Lyapunov exponent of each column: below the dashed "
                       "zero line the orbit is stable, above it chaotic"));

    text_line_ = new QLabel(this);
    text_line_->setObjectName(QStringLiteral("text_line"));
    text_line_->setWordWrap(true);
    text_line_->setTextFormat(Qt::PlainText);
    text_line_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_line_->setAccessibleName(QStringLiteral("Column details"));
    text_line_->setToolTip(QStringLiteral("The column under the pointer or the keyboard cursor"));
    // A fixed height: a line that grew with its text would take rows from the picture, and a
    // new size means a new computation.
    text_line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_line_->setFixedHeight(text_line_->fontMetrics().lineSpacing() * text_line_rows);

    steps_ = new QSpinBox(this);
    steps_->setObjectName(QStringLiteral("steps"));
    steps_->setRange(min_steps, max_steps);
    steps_->setValue(default_steps);
    // One computation for the finished number, not one per digit typed.
    steps_->setKeyboardTracking(false);
    steps_->setAccessibleName(QStringLiteral("Steps N"));
    steps_->setToolTip(
        QStringLiteral("How many steps each column's orbit may take before it "
                       "counts as not repeating"));
    auto* steps_label = new QLabel(QStringLiteral("&Steps N:"), this);
    steps_label->setBuddy(steps_);
    connect(steps_, &QSpinBox::valueChanged, this,
            [this] { guarded([this] { request_diagram(); }); });

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(QStringLiteral("Columns computed"));
    // Showing and hiding it must not move the picture, which would start a new computation.
    QSizePolicy keeps_its_room = progress_->sizePolicy();
    keeps_its_room.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keeps_its_room);
    progress_->hide();
    progress_delay_ = new QTimer(this);
    progress_delay_->setSingleShot(true);
    progress_delay_->setInterval(progress_delay_ms);
    progress_poll_ = new QTimer(this);
    progress_poll_->setInterval(progress_poll_ms);
    connect(progress_delay_, &QTimer::timeout, this, [this] {
        progress_->show();
        update_progress();
        progress_poll_->start();
    });
    connect(progress_poll_, &QTimer::timeout, this, [this] { update_progress(); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(steps_label);
    controls->addWidget(steps_);
    controls->addWidget(progress_, 1);
    controls->addStretch();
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
    canvas->setAccessibleDescription(
        QStringLiteral("The values each rate's orbit settles on, rate w to the right and x up"));
    canvas->setToolTip(QStringLiteral(
        "Drag a rectangle to zoom into it, turn the wheel to zoom around the pointer; "
        "Backspace zooms back, Home shows the whole map. Click a column (or press Enter on the "
        "cursor, moved with Left and Right) to move the rate bar there."));
    canvas->set_number_format(number_format_);
    canvas->set_handlers({
        [this](int column) { guarded([=, this] { point_at(column); }); },
        [this](int column) { guarded([=, this] { choose_column(column); }); },
        [this](int left, int right, int bottom, int top) {
            guarded([=, this] { zoom_to_rectangle(left, right, bottom, top); });
        },
        [this](int notches, double rate_fraction, double x_fraction) {
            guarded([=, this] { zoom_by_wheel(notches, rate_fraction, x_fraction); });
        },
        [this](int step) { guarded([=, this] { move_cursor(step); }); },
        [this] { guarded([this] { choose_column(cursor_column_); }); },
        [this] { guarded([this] { request_diagram(); }); },
    });
    return canvas;
}

void OrbitDiagramWindow::add_zoom_actions() {
    const auto add = [this](const char* name, const QString& text, const QKeySequence& keys,
                            void (OrbitDiagramWindow::*handler)()) {
        auto* action = new QAction(text, canvas_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // The keys belong to the diagram: in the steps box, Home and Backspace edit the number.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        canvas_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    add("zoom_back", QStringLiteral("Zoom Back"), QKeySequence(Qt::Key_Backspace),
        &OrbitDiagramWindow::zoom_back);
    add("whole_map", QStringLiteral("Whole Map"), QKeySequence(Qt::Key_Home),
        &OrbitDiagramWindow::show_whole_map);
    auto* separator = new QAction(canvas_);
    separator->setSeparator(true);
    canvas_->addAction(separator);
}

void OrbitDiagramWindow::set_start_position(int position) {
    start_position_ = position;
    guarded([this] { request_diagram(); });
}

void OrbitDiagramWindow::set_rate_position(int position) {
    marker_rate_ = rate_from_position(position);
    canvas_->set_marker_rate(marker_rate_);
}

void OrbitDiagramWindow::set_file_chooser(FileChooser chooser) {
    save_actions_->set_file_chooser(std::move(chooser));
}

bool OrbitDiagramWindow::computing() const {
    return computation_->busy();
}

const DiagramResult* OrbitDiagramWindow::finished_result() const {
    if (computing() || !result_ || !last_job_ || !(result_->job == *last_job_)) {
        return nullptr;
    }
    return &*result_;
}

QString OrbitDiagramWindow::text_line() const {
    return text_line_->text();
}

void OrbitDiagramWindow::request_diagram() {
    if (!isVisible()) {
        return;  // the size to compute for is known once the window is laid out
    }
    const QSize size = canvas_->picture_area().size();
    const DiagramJob job{range_, start_from_position(start_position_), steps_->value(),
                         size.width(), size.height()};
    if (last_job_ && job == *last_job_) {
        return;
    }
    if (std::optional<std::string> reason = unresolvable_reason(range_, job.columns, job.rows)) {
        notice_ = QStringLiteral("Cannot show this range at this size: ") +
                  QString::fromStdString(*reason) + QStringLiteral("; zoom back or out.");
        update_text_line();
        return;
    }
    computation_->start(job);
    last_job_ = job;
    progress_->hide();
    progress_poll_->stop();
    progress_delay_->start();
    update_text_line();
}

void OrbitDiagramWindow::show_result(DiagramResult result) {
    progress_delay_->stop();
    progress_poll_->stop();
    progress_->hide();
    result_ = std::move(result);
    canvas_->show_result(&*result_);
    strip_->show_result(&*result_);
    const int columns = static_cast<int>(result_->columns.size());
    cursor_column_ = std::min(cursor_column_, columns - 1);
    shown_column_ = std::min(shown_column_, columns - 1);
    canvas_->set_cursor_column(cursor_column_);
    update_text_line();
}

void OrbitDiagramWindow::show_failure(const QString& message) {
    progress_delay_->stop();
    progress_poll_->stop();
    progress_->hide();
    last_job_.reset();  // the same request may be tried again
    update_text_line();
    report_(message);
}

void OrbitDiagramWindow::zoom_to(const DiagramRange& zoomed) {
    const QSize size = canvas_->picture_area().size();
    if (std::optional<std::string> reason =
            unresolvable_reason(zoomed, size.width(), size.height())) {
        notice_ = QStringLiteral("Cannot zoom in further: ") + QString::fromStdString(*reason) +
                  QStringLiteral(".");
        update_text_line();
        return;
    }
    notice_.clear();
    zoom_history_.push_back(range_);
    range_ = zoomed;
    cursor_column_ = -1;
    shown_column_ = -1;
    canvas_->set_cursor_column(cursor_column_);
    request_diagram();
}

void OrbitDiagramWindow::zoom_to_rectangle(int left, int right, int bottom, int top) {
    if (!result_) {
        return;
    }
    // The rectangle was drawn over the picture shown, whatever is being computed meanwhile.
    const DiagramImage& image = result_->image;
    const std::optional<DiagramRange> zoomed =
        rectangle_range(result_->job.range, image.width, image.height, left, right, bottom, top);
    if (!zoomed) {
        notice_ = QStringLiteral(
            "Cannot zoom in further: the rectangle holds no two distinct "
            "doubles.");
        update_text_line();
        return;
    }
    zoom_to(*zoomed);
}

void OrbitDiagramWindow::zoom_by_wheel(int notches, double rate_fraction, double x_fraction) {
    const DiagramRange scaled =
        scaled_range(range_, wheel_factor(notches), rate_fraction, x_fraction);
    if (!(scaled == range_)) {
        zoom_to(scaled);
    }
}

void OrbitDiagramWindow::zoom_back() {
    if (zoom_history_.empty()) {
        return;
    }
    notice_.clear();
    range_ = zoom_history_.back();
    zoom_history_.pop_back();
    cursor_column_ = -1;
    shown_column_ = -1;
    canvas_->set_cursor_column(cursor_column_);
    request_diagram();
    update_text_line();
}

void OrbitDiagramWindow::show_whole_map() {
    if (range_ == whole_map()) {
        return;
    }
    zoom_to(whole_map());
}

void OrbitDiagramWindow::point_at(int column) {
    shown_column_ = column;
    update_text_line();
}

int OrbitDiagramWindow::marker_column() const {
    const DiagramRange& range = result_->job.range;
    const int columns = static_cast<int>(result_->columns.size());
    if (!(marker_rate_ >= range.rate_low && marker_rate_ <= range.rate_high)) {
        return 0;
    }
    const double fraction = (marker_rate_ - range.rate_low) / (range.rate_high - range.rate_low);
    return std::clamp(static_cast<int>(fraction * columns), 0, columns - 1);
}

void OrbitDiagramWindow::move_cursor(int step) {
    if (finished_result() == nullptr) {
        return;
    }
    const int columns = static_cast<int>(result_->columns.size());
    // The first key puts the cursor on the marker (or the first column); later ones move it.
    cursor_column_ =
        cursor_column_ < 0 ? marker_column() : std::clamp(cursor_column_ + step, 0, columns - 1);
    shown_column_ = cursor_column_;
    canvas_->set_cursor_column(cursor_column_);
    update_text_line();
}

void OrbitDiagramWindow::choose_column(int column) {
    const DiagramResult* result = finished_result();
    if (result == nullptr || column < 0 || column >= static_cast<int>(result->columns.size())) {
        return;
    }
    cursor_column_ = column;
    shown_column_ = column;
    canvas_->set_cursor_column(cursor_column_);
    update_text_line();
    move_rate_bar_(nearest_rate_position(result->columns[static_cast<std::size_t>(column)].w));
}

void OrbitDiagramWindow::update_progress() {
    if (last_job_) {
        progress_->setRange(0, last_job_->columns);
        progress_->setValue(computation_->columns_done());
    }
}

void OrbitDiagramWindow::update_text_line() {
    QStringList lines;
    if (!notice_.isEmpty()) {
        lines.append(notice_);
    }
    const DiagramResult* result = finished_result();
    if (computing()) {
        lines.append(QStringLiteral("Computing the orbit diagram…"));
    } else if (result != nullptr && shown_column_ >= 0) {
        lines.append(QString::fromStdString(
            column_text(result->columns[static_cast<std::size_t>(shown_column_)], result->job.steps,
                        number_format_)));
    } else if (result != nullptr) {
        lines.append(
            QStringLiteral("Point at a column to read its orbit; a click moves the "
                           "rate bar there."));
    }
    const std::string note = flat_start_note(start_from_position(start_position_), number_format_);
    if (!note.empty()) {
        lines.append(QString::fromStdString(note));
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (text == text_line_->text()) {
        return;
    }
    text_line_->setText(text);
    // A screen reader reads the line's description when it changes.
    text_line_->setAccessibleDescription(text);
    QAccessibleEvent changed(text_line_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void OrbitDiagramWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    guarded([this] { request_diagram(); });
}

void OrbitDiagramWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        number_format_ = system_number_format();
        canvas_->set_number_format(number_format_);
        update_text_line();
    }
    QWidget::changeEvent(event);
}

}  // namespace cobweb
