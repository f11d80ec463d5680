/*
 * Shows a bar and a Cancel button for long work, driven by two timers that start() sets going and
 * stop() halts. The single-shot delay reveals both parts, while the repeating poll reads the
 * work's share and calls back even before they show. Nothing here notices the end of the work, so
 * the owner has to call stop().
 */
#include "widgets/work_progress.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace cobweb {
namespace {

// Work shorter than this finishes before a progress bar would be worth reading.
constexpr int progress_delay_ms = 200;
constexpr int progress_poll_ms = 50;
// A share of 0.4567 shows as step 456 of 1000.
constexpr int bar_steps = 1000;

}  // namespace

QString stopped_notice() {
    return QStringLiteral("Stopped: the picture shown before stays.");
}

WorkProgress::WorkProgress(Handlers handlers, QWidget* parent)
    : QWidget(parent), handlers_(std::move(handlers)) {
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progress"));
    if (handlers_.work_done) {
        bar_->setAccessibleName(QStringLiteral("Work done"));
        bar_->setRange(0, bar_steps);
    } else {
        // A busy bar: the work's length is not known before it is done.
        bar_->setAccessibleName(QStringLiteral("Computing"));
        bar_->setRange(0, 0);
    }
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setToolTip(QStringLiteral("Stop computing and keep the picture shown before (Esc)"));
    // Pressing it only calls the handler: the timers run on and the bar stays until stop().
    // `cancelled` has to be set, since calling an empty std::function throws.
    connect(cancel_, &QPushButton::clicked, this, [this] { handlers_.cancelled(); });
    // Showing and hiding them must not move the picture, which would start a new computation.
    for (QWidget* part : {static_cast<QWidget*>(bar_), static_cast<QWidget*>(cancel_)}) {
        QSizePolicy keeps_its_room = part->sizePolicy();
        keeps_its_room.setRetainSizeWhenHidden(true);
        part->setSizePolicy(keeps_its_room);
        part->hide();
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_, 1);
    layout->addWidget(cancel_);

    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    delay_->setInterval(progress_delay_ms);
    poll_ = new QTimer(this);
    poll_->setInterval(progress_poll_ms);
    connect(delay_, &QTimer::timeout, this, [this] {
        bar_->show();
        cancel_->show();
        tick();
    });
    connect(poll_, &QTimer::timeout, this, [this] { tick(); });
}

// Called again without a stop(), it begins afresh: the parts hide, the bar returns to 0 and the
// full delay runs again.
void WorkProgress::start() {
    bar_->hide();
    cancel_->hide();
    bar_->setValue(0);
    delay_->start();
    // With neither callback a tick would do nothing, so the poll stays off.
    if (handlers_.work_done || handlers_.ticked) {
        poll_->start();
    }
}

void WorkProgress::stop() {
    delay_->stop();
    poll_->stop();
    bar_->hide();
    cancel_->hide();
}

// isHidden() tells whether the bar itself was hidden, so the answer holds even while the window
// around it is not on screen.
bool WorkProgress::showing() const {
    return !bar_->isHidden();
}

void WorkProgress::tick() {
    if (handlers_.work_done) {
        // Rounding down keeps the bar from looking full too early: 0.9999 gives 999, and only a
        // share of 1 gives 1000.
        bar_->setValue(static_cast<int>(std::floor(handlers_.work_done() * bar_steps)));
    }
    if (handlers_.ticked) {
        handlers_.ticked();
    }
}

}  // namespace cobweb
