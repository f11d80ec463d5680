/*
 * Builds the main window and turns its controls' signals into commands on one PlotState and one
 * picture. The constructor places the controls, connects the handlers, creates the helpers and
 * then runs both bar handlers itself, because an untouched bar emits no valueChanged. Moving a bar
 * updates its label and, for the rate, the stored w; among the handlers here, only those of the
 * two drawing buttons touch the picture. The cobweb takes its rate from the state but its start
 * value straight from the bar.
 */
#include "window/Unit1.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

#include "help_window/help_action.h"
#include "model/bar_scale.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "output/locale_number_format.h"
#include "text/number_text.h"
#include "widgets/guarded_handler.h"
#include "widgets/window_accessible.h"
#include "widgets/window_icon.h"
#include "window/command_button.h"
#include "window/control_descriptions.h"
#include "window/iterate_curve_menu.h"
#include "window/memo_history.h"
#include "window/orbit_diagram_opener.h"
#include "window/plot_box.h"
#include "window/position_bar.h"
#include "window/save_copy_actions.h"
#include "window/stepped_cobweb.h"
#include "window/time_series_opener.h"
#include "window/window_placement.h"

namespace cobweb {
namespace {

// The right and bottom edges of the controls: the content the window scrolls over.
constexpr QSize content_size(625, 481);
constexpr QPoint window_position(230, 118);

// The family is looked up first because QFont accepts an unknown name and quietly substitutes
// another font. The fallback is the system's general font at the same 8 points.
QFont window_font() {
    const QString designed = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(designed)) {
        return QFont(designed, 8);
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

// rgb() returns alpha in the top byte; the mask drops it and leaves 0xRRGGBB, so an opaque
// 0xFFF0F0F0 becomes 0xF0F0F0.
Color window_color(const QWidget& widget) {
    return widget.palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

// The object name is more than a label for tests: describe_controls finds the controls by it, so a
// name changed here has to change in its tables too.
template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QScrollBar* make_bar(QWidget& content, const char* name, int top, const BarScale& scale) {
    return place(new PositionBar(&content, scale), name, QRect(0, top, 369, 16));
}

QLabel* make_label(QWidget& content, const char* name, int top, const char* caption) {
    auto* label =
        place(new QLabel(QString::fromLatin1(caption), &content), name, QRect(376, top, 0, 0));
    // The label was placed with a size of 0 x 0 and would show nothing without this.
    label->adjustSize();
    return label;
}

// Labels grow to the right from their left edge as their text changes.
void set_caption(QLabel& label, const std::string& text) {
    label.setText(QString::fromStdString(text));
    label.adjustSize();
}

// pb shows the picture after every command, also after one that stopped with an error, and
// `describe` then says what it shows.
class RepaintWhenDone {
public:
    RepaintWhenDone(QWidget& widget, std::function<void()> describe)
        : widget_(widget), describe_(std::move(describe)) {}
    // Runs on a normal return and while an exception unwinds alike. `describe_` must not throw,
    // since an exception leaving a destructor ends the program.
    ~RepaintWhenDone() {
        widget_.update();
        describe_();
    }
    RepaintWhenDone(const RepaintWhenDone&) = delete;
    RepaintWhenDone& operator=(const RepaintWhenDone&) = delete;

private:
    QWidget& widget_;
    std::function<void()> describe_;
};

}  // namespace

TForm1::TForm1(ErrorReporter report, QWidget* parent)
    : QWidget(parent), report_(std::move(report)), picture_(window_color(*this)) {
    // Settled before `report_` is passed to the handlers and helpers below, which would otherwise
    // be given an empty reporter.
    if (!report_) {
        report_ = [this](const QString& message) { show_error_box(this, message); };
    }
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(program_icon());
    read_as_window(*this);
    setFont(window_font());
    // The plot is a mathematical picture whose x grows to the right, and the bars move toward
    // larger values with the Right key: the window stays left-to-right in every language.
    setLayoutDirection(Qt::LeftToRight);

    auto* scroll_area = new QScrollArea(this);
    scroll_area->setObjectName(QStringLiteral("scroll_area"));
    scroll_area->setFrameShape(QFrame::NoFrame);
    scroll_area->setFocusPolicy(Qt::NoFocus);
    // A child from the start, so the labels size themselves in the window's font.
    auto* content = new QWidget(scroll_area);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(content_size);
    build_controls(*content);
    // Looks the controls up by name among the direct children of `content`, so it has to follow
    // build_controls.
    describe_controls(*content);
    scroll_area->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_area);

    set_tab_order();
    // Qt runs slots in the order they were connected. Connecting the window's own handlers before
    // the helpers are made means that a helper listening to sb_x finds stored_w already up to
    // date.
    connect_handlers();
    add_save_copy_actions();
    auto* diagram = new OrbitDiagramOpener({*this, *pb, *sb_x, *sb_startx}, report_);
    auto* time_series = new TimeSeriesOpener({*this, *pb, *sb_x, *sb_startx}, report_);
    // A series opened from the diagram gets the chosen rate together with the neighbouring rate
    // that the diagram supplies for it.
    diagram->set_time_series_opener([time_series, diagram](double w) {
        time_series->open_at_rate(w, diagram->neighbouring_rate(w));
    });
    iterate_curve_ = new IterateCurveMenu({*this, *pb, *b_graph, state_});
    new SteppedCobweb({*this, *pb, *b_graph, *b_zeichne, *sb_x, *sb_startx, *m_hist, state_,
                       picture_, number_format_, plot_description_, [this] { describe_plot(); }},
                      report_);
    add_help_action(*this, *pb, report_);
    // The labels and the stored rate start out as if both bars had just been moved to their
    // initial positions: the cobweb then iterates the same map the graph draws.
    sb_xChange();
    sb_startxChange();
    describe_plot();
    keep_on_screen(*this, window_position, content_size);
}

TForm1::~TForm1() = default;

// Positions are fixed pixels inside `content`. b_end sets the far corner, 440 + 185 = 625 and 456
// + 25 = 481, which is content_size; a control placed beyond it would be cut off unless that
// constant grows too.
void TForm1::build_controls(QWidget& content) {
    pb = place(new PlotBox(picture_, &content), "pb",
               QRect(0, 0, RasterSurface::width, RasterSurface::height));
    l_w = make_label(content, "l_w", 440, "w:");
    sb_x = make_bar(content, "sb_x", 440, rate_bar_scale);
    b_graph = place(new CommandButton(QStringLiteral("b_graph"), &content), "b_graph",
                    QRect(440, 432, 93, 24));
    l_startx = make_label(content, "l_startx", 464, "x:");
    sb_startx = make_bar(content, "sb_startx", 464, start_bar_scale);
    b_zeichne = place(new CommandButton(QStringLiteral("b_zeichne"), &content), "b_zeichne",
                      QRect(533, 432, 92, 24));
    m_hist = place(new QPlainTextEdit(QStringLiteral("History"), &content), "m_hist",
                   QRect(440, 0, 185, 433));
    m_hist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_hist->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to b_end instead of typing a tab into the history.
    m_hist->setTabChangesFocus(true);
    b_end = place(new CommandButton(QStringLiteral("b_end"), &content), "b_end",
                  QRect(440, 456, 185, 25));
}

// Each call puts its second control right after its first, so the pairs have to run from the front
// of the chain to its end.
void TForm1::set_tab_order() {
    QWidget::setTabOrder(sb_x, b_graph);
    QWidget::setTabOrder(b_graph, sb_startx);
    QWidget::setTabOrder(sb_startx, b_zeichne);
    QWidget::setTabOrder(b_zeichne, m_hist);
    QWidget::setTabOrder(m_hist, b_end);
    sb_x->setFocus();
}

// The handlers take no arguments, so the value a signal carries (a bar's position, a button's
// checked state) is dropped and a handler reads what it needs from the control.
template <typename Sender, typename Signal>
void TForm1::connect_handler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, guarded_slot([this, handler] { (this->*handler)(); }, report_));
}

void TForm1::connect_handlers() {
    connect_handler(sb_x, &QScrollBar::valueChanged, &TForm1::sb_xChange);
    connect_handler(b_graph, &QPushButton::clicked, &TForm1::b_graphClick);
    connect_handler(sb_startx, &QScrollBar::valueChanged, &TForm1::sb_startxChange);
    connect_handler(b_zeichne, &QPushButton::clicked, &TForm1::b_zeichneClick);
    connect_handler(b_end, &QPushButton::clicked, &TForm1::b_endClick);
}

void TForm1::add_save_copy_actions() {
    save_copy_ = new SaveCopyActions(
        {*this, *pb, *m_hist, *sb_x, *sb_startx, picture_, plot_description_}, report_);
}

void TForm1::set_file_chooser(FileChooser chooser) {
    save_copy_->set_file_chooser(std::move(chooser));
}

// Position 300 gives w = 300 / 200 = 1.5. The value goes into the state for the next cobweb;
// nothing is redrawn here, so the curve on show may still belong to an earlier rate.
void TForm1::sb_xChange() {
    const double w = rate_from_position(sb_x->value());
    set_caption(*l_w, "w: " + fixed_text(w, 4, 3, number_format_));
    state_.stored_w = w;
}

// The order matters: describe_graph_maximum reads the caption, so the new text has to be set
// first, and the curve is noted in the description only after it was drawn, so an error in drawing
// leaves the description as it was. `repaint` is declared first and so acts last, when all of this
// is done.
void TForm1::b_graphClick() {
    const RepaintWhenDone repaint(*pb, [this] { describe_plot(); });
    b_graph->setText(QString::fromStdString(graph_command(state_, sb_x->value(), number_format_)));
    describe_graph_maximum(*b_graph);
    draw_graph(picture_, state_, iterate_curve_->iterations());
    plot_description_.curve_drawn(rate_from_position(sb_x->value()), iterate_curve_->iterations());
}

// Only the label changes: the start value is not stored, since b_zeichneClick reads the bar
// itself.
void TForm1::sb_startxChange() {
    set_caption(*l_startx,
                "x: " + fixed_text(start_from_position(sb_startx->value()), 4, 3, number_format_));
}

// Locals are destroyed in reverse order, so `history` finishes with m_hist before `repaint`
// updates pb. The start is noted before the command runs and the end after it; if the command
// throws, the description holds a cobweb that started but has no recorded end.
void TForm1::b_zeichneClick() {
    const RepaintWhenDone repaint(*pb, [this] { describe_plot(); });
    MemoHistory history(*m_hist);
    plot_description_.cobweb_started(state_.stored_w, start_from_position(sb_startx->value()));
    plot_description_.cobweb_ended(
        cobweb_command(state_, sb_startx->value(), picture_, history, number_format_));
}

void TForm1::describe_plot() {
    // A locale change can reach the window while it is still building its controls.
    if (pb == nullptr) {
        return;
    }
    pb->setAccessibleDescription(QString::fromStdString(plot_description_.text(number_format_)));
}

void TForm1::b_endClick() {
    close();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // Renewed before describe_plot, which writes its numbers in this format.
        number_format_ = system_number_format();
        describe_plot();
    }
    QWidget::changeEvent(event);
}

}  // namespace cobweb
