#pragma once
// The period-doubling cascade for the diagram's window: computed once per run of the program,
// on a thread of its own, and kept. Every diagram window asks the same cache, so closing and
// opening the window computes nothing again.
//
// The cache is the program's one (program_wide): it lives on the event thread, and its end
// (with the application's) stops the computation and waits for it. Its BackgroundJob hands the
// finished cascade over on the event thread; the cache then announces it with ready(), which a
// window that has gone is no longer connected to.

#include <QObject>
#include <QString>
#include <optional>

#include "cascade/cascade.h"
#include "widgets/background_job.h"

namespace cobweb {

// The depth the window shows: the command line's default.
inline constexpr int window_cascade_depth = cascade_depth_default;

class CascadeCache : public QObject {
    Q_OBJECT

public:
    // The program's one cache, made on the first call (which needs the application object).
    static CascadeCache& instance();
    // The program's cache is made by instance(), as a child of the application object.
    explicit CascadeCache(QObject* application);

    // Starts the computation unless it has started before; ready() follows once it is done.
    void request();
    // The cascade, once computed; none before.
    const Cascade* cascade() const { return cascade_ ? &*cascade_ : nullptr; }
    // Why there is no cascade, when computing it failed; empty otherwise.
    const QString& failure() const { return failure_; }
    bool done() const { return cascade_.has_value() || !failure_.isEmpty(); }

signals:
    void ready();

private:
    void finish(std::optional<Cascade> cascade, const QString& failure);

    std::optional<Cascade> cascade_;
    QString failure_;
    bool started_ = false;
    BackgroundJob<Cascade> job_;
};

}  // namespace cobweb
