#include "widgets/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace cobweb {
namespace {

// Marks the windows that asked to be read as windows. The toolkit's own classes that derive
// straight from QWidget and show as windows of their own (a context menu, a plain dialog) must
// not be taken for ours: a menu read as a window has no entries, and every entry the pointer
// or the arrow keys reach is then an entry the screen reader is told of but cannot find.
constexpr char reads_as_window[] = "cobweb_reads_as_window";

// Asked first with the object's own class name: answering only there, and only for a marked
// window, leaves every class the toolkit knows (menus, dialogs, message boxes) to the toolkit.
QAccessibleInterface* plain_window_interface(const QString& class_name, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() || !widget->property(reads_as_window).toBool() ||
        class_name != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void read_as_window(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(plain_window_interface);
        return true;
    }();
    static_cast<void>(installed);
    window.setProperty(reads_as_window, true);
}

}  // namespace cobweb
