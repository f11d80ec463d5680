#include "widgets/work_progress.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace cobweb {
namespace {

// Work shorter than this finishes before a progress bar would be worth reading.
constexpr int progress_delay_ms = 200;

}  // namespace

WorkProgress::WorkProgress(std::function<void()> cancelled, QWidget* parent)
    : QWidget(parent), cancelled_(std::move(cancelled)) {
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progress"));
    bar_->setAccessibleName(QStringLiteral("Computing"));
    // A busy bar: the work's length is not known before it is done.
    bar_->setRange(0, 0);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setToolTip(QStringLiteral("Stop computing and keep the picture shown before (Esc)"));
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_(); });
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
    connect(delay_, &QTimer::timeout, this, [this] {
        bar_->show();
        cancel_->show();
    });
}

void WorkProgress::start() {
    bar_->hide();
    cancel_->hide();
    delay_->start();
}

void WorkProgress::stop() {
    delay_->stop();
    bar_->hide();
    cancel_->hide();
}

bool WorkProgress::showing() const {
    return !bar_->isHidden();
}

}  // namespace cobweb
