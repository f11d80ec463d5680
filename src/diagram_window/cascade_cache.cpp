/*
 * Computes the cascade at most once: request() starts the job, and both of its outcomes end in
 * finish(), which stores them and emits ready().
 */
#include "diagram_window/cascade_cache.h"

#include "widgets/program_wide.h"

namespace cobweb {

CascadeCache& CascadeCache::instance() {
    return program_wide<CascadeCache>();
}

CascadeCache::CascadeCache(QObject* application)
    : QObject(application),
      job_(
          QStringLiteral("Not enough memory for the cascade"),
          [this](Cascade cascade) { finish(std::move(cascade), QString()); },
          [this](const QString& failure) { finish(std::nullopt, failure); }) {}

void CascadeCache::request() {
    if (started_) {
        return;
    }
    // Never cleared, so a later request() does nothing, even after a failure.
    started_ = true;
    // Stopped only when the program ends: then no result is due.
    job_.start([](std::stop_token stop) { return compute_cascade(window_cascade_depth, stop); });
}

void CascadeCache::finish(std::optional<Cascade> cascade, const QString& failure) {
    cascade_ = std::move(cascade);
    failure_ = failure;
    // Emitted last, so receivers already find the new outcome.
    emit ready();
}

}  // namespace cobweb
