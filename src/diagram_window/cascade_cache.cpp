#include "diagram_window/cascade_cache.h"

#include <QMetaObject>
#include <exception>
#include <new>

#include "widgets/program_wide.h"

namespace cobweb {

CascadeCache& CascadeCache::instance() {
    return program_wide<CascadeCache>();
}

CascadeCache::CascadeCache(QObject* parent) : QObject(parent) {}

// The worker is asked to stop and joined before the cache is gone: its last post can only
// reach a living cache.
CascadeCache::~CascadeCache() = default;

void CascadeCache::request() {
    if (started_) {
        return;
    }
    started_ = true;
    worker_ = std::jthread([this](std::stop_token stop) {
        std::optional<Cascade> cascade;
        QString failure;
        try {
            cascade = compute_cascade(window_cascade_depth, stop);
        } catch (const std::bad_alloc&) {
            failure = QStringLiteral("Not enough memory for the cascade");
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        if (!cascade && failure.isEmpty()) {
            return;  // stopped: the program is ending
        }
        QMetaObject::invokeMethod(
            this,
            [this, cascade = std::move(cascade), failure]() mutable {
                finish(std::move(cascade), failure);
            },
            Qt::QueuedConnection);
    });
}

void CascadeCache::finish(std::optional<Cascade> cascade, const QString& failure) {
    cascade_ = std::move(cascade);
    failure_ = failure;
    emit ready();
}

}  // namespace cobweb
