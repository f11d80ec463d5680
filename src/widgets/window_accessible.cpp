#include "widgets/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace cobweb {
namespace {

// Asked first with the object's own class name: answering only there leaves every class the
// toolkit knows (dialogs, message boxes) to the toolkit.
QAccessibleInterface* plain_window_interface(const QString& class_name, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow() ||
        class_name != QLatin1String(object->metaObject()->className()) ||
        object->metaObject()->superClass() != &QWidget::staticMetaObject) {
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
    static_cast<void>(window);
}

}  // namespace cobweb
