#include "window/stepped_cobweb.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include "model/plot_description.h"
#include "widgets/guarded_handler.h"
#include "window/memo_history.h"
#include "window/plot_box.h"

namespace cobweb {
namespace {

// Shows what a step did once it is over, also when an error ended it.
class AfterStep {
public:
    explicit AfterStep(std::function<void()> show) : show_(std::move(show)) {}
    ~AfterStep() { show_(); }
    AfterStep(const AfterStep&) = delete;
    AfterStep& operator=(const AfterStep&) = delete;

private:
    std::function<void()> show_;
};

// The ring's place, when it lies on or near the surface; a point far outside has no ring.
std::optional<QPoint> marker_at(std::optional<PixelPoint> point) {
    constexpr std::int64_t margin = 16;
    if (!point || point->x < -margin || point->y < -margin ||
        point->x > RasterSurface::width + margin || point->y > RasterSurface::height + margin) {
        return std::nullopt;
    }
    return QPoint(static_cast<int>(point->x), static_cast<int>(point->y));
}

}  // namespace

SteppedCobweb::SteppedCobweb(const Form& form, ErrorReporter report)
    : QObject(&form.form), form_(form), report_(std::move(report)), timer_(new QTimer(this)) {
    timer_->setInterval(1000 / steps_per_second_);
    connect(timer_, &QTimer::timeout, this,
            [this] { run_guarded([this] { play_step(); }, report_); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    form.pb.addAction(separator);
    form.pb.addAction(add_action("step_cobweb", QStringLiteral("Step Cobweb"),
                                 QKeySequence(Qt::Key_F10), &SteppedCobweb::step));
    form.pb.addAction(add_action("play_cobweb", QStringLiteral("Play Cobweb"),
                                 QKeySequence(Qt::Key_F5), &SteppedCobweb::toggle_play));
    add_speed_menu();
    // Whatever changes what the next step would draw on ends the run; b_graph and b_zeichne
    // draw on the picture themselves.
    for (const QScrollBar* bar : {&form.sb_x, &form.sb_startx}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { end_run(); });
    }
    for (QAbstractButton* button : {&form.b_graph, &form.b_zeichne}) {
        connect(button, &QAbstractButton::clicked, this, [this] { end_run(); });
    }
}

SteppedCobweb::~SteppedCobweb() = default;

QAction* SteppedCobweb::add_action(const char* name, const QString& text, const QKeySequence& keys,
                                   void (SteppedCobweb::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutVisibleInContextMenu(true);
    // On the window itself, so the key works wherever the focus is inside it.
    form_.form.addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { run_guarded([this, handler] { (this->*handler)(); }, report_); });
    return action;
}

void SteppedCobweb::add_speed_menu() {
    auto* menu = new QMenu(QStringLiteral("Play Speed"), &form_.pb);
    menu->setObjectName(QStringLiteral("play_speed_menu"));
    menu->menuAction()->setObjectName(QStringLiteral("play_speed"));
    auto* group = new QActionGroup(this);
    for (const int speed : speeds) {
        QAction* action = menu->addAction(QStringLiteral("%1 Steps a Second").arg(speed));
        action->setObjectName(QStringLiteral("play_speed_%1").arg(speed));
        action->setCheckable(true);
        action->setChecked(speed == default_speed);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] { set_speed(speed); });
    }
    form_.pb.addAction(menu->menuAction());
}

void SteppedCobweb::set_speed(int steps_per_second) {
    steps_per_second_ = steps_per_second;
    // A timer that plays keeps playing, at the new pace.
    timer_->setInterval(1000 / steps_per_second);
}

bool SteppedCobweb::playing() const {
    return timer_->isActive();
}

void SteppedCobweb::step() {
    // Declared first, so it runs last: after the memo has shown the new lines.
    const AfterStep after([this] { show_step(); });
    MemoHistory history(form_.m_hist);
    if (run_ == nullptr) {
        const int start_position = form_.sb_startx.value();
        form_.description.cobweb_started(form_.state.stored_w, start_from_position(start_position));
        run_ = std::make_unique<CobwebStepper>(form_.state, start_position, form_.picture, history);
    }
    run_->step(form_.picture, history, form_.number_format);
}

void SteppedCobweb::show_step() {
    if (run_ != nullptr && !run_->ended()) {
        form_.description.cobweb_stepped(run_->steps());
        form_.pb.set_marker(marker_at(run_->last_point()));
    } else {
        // The run is over: at its closing lines, or at an error, which is reported once this
        // returns; the timer must not step on meanwhile.
        timer_->stop();
        if (run_ != nullptr && run_->end()) {
            form_.description.cobweb_ended(*run_->end());
        } else {
            form_.description.cobweb_cut_short();
        }
        run_.reset();
        form_.pb.set_marker(std::nullopt);
    }
    form_.pb.update();
    form_.describe();
}

void SteppedCobweb::play_step() {
    // No step behind a modal box or dialog: the user is answering it, and b_zeichne's error box
    // opens while its run is still drawn, before its click ends the stepped run.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    step();
}

void SteppedCobweb::toggle_play() {
    if (timer_->isActive()) {
        timer_->stop();
        return;
    }
    timer_->start();
    // The first step at once, so the key is answered at once.
    step();
}

void SteppedCobweb::end_run() {
    timer_->stop();
    run_.reset();
    form_.pb.set_marker(std::nullopt);
}

}  // namespace cobweb
