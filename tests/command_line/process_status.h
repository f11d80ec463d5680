#pragma once
// What /proc tells about a running child process.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace cobweb::testing {

// The value of one line of /proc/<pid>/status ("SigBlk", "Threads"), empty once the process
// is gone.
inline QByteArray process_status(qint64 pid, const char* name) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed();
        }
    }
    return {};
}

// Whether the process's main thread blocks `signal_number`: the program blocks the signals it
// watches before it opens its outputs.
inline bool blocks_signal(qint64 pid, int signal_number) {
    const unsigned long long mask = process_status(pid, "SigBlk").toULongLong(nullptr, 16);
    return (mask >> (signal_number - 1) & 1U) != 0;
}

// Whether `signal_number` waits, sent to the process and not yet taken by any of its threads.
inline bool signal_pending(qint64 pid, int signal_number) {
    const unsigned long long mask = process_status(pid, "ShdPnd").toULongLong(nullptr, 16);
    return (mask >> (signal_number - 1) & 1U) != 0;
}

}  // namespace cobweb::testing
