#pragma once
// The one object of a kind for the whole running program, such as the help window's keeper
// or a cache every window asks.

#include <QCoreApplication>
#include <QObject>

namespace cobweb {

// The application's one `Kind`, made on the first call as a child of the application object
// (which must exist): it lives on the event thread and ends with the application, and a
// test's second application gets one of its own rather than one that died with the first.
// `Kind` is a QObject made from its parent.
// Example: two calls return the same object; after a new application, a new one.
template <class Kind>
Kind& program_wide() {
    QCoreApplication* application = QCoreApplication::instance();
    for (QObject* child : application->children()) {
        if (auto* found = dynamic_cast<Kind*>(child)) {
            return *found;
        }
    }
    return *new Kind(application);
}

}  // namespace cobweb
