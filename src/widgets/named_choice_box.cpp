#include "widgets/named_choice_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace cobweb {
namespace {

constexpr char read_by_name_property[] = "cobweb_read_by_name";

// A non-editable choice box: named by its accessible name, valued by its choice, with its list
// as its one child, and Press or Show Menu opening that list.
class NamedChoiceBox : public QAccessibleWidget {
public:
    explicit NamedChoiceBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name && !box()->accessibleName().isEmpty()) {
            return box()->accessibleName();
        }
        if (which == QAccessible::Value) {
            return box()->currentText();
        }
        return QAccessibleWidget::text(which);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Asked with each class of the object from its own up; answering for the boxes marked only
// leaves every other box to the toolkit.
QAccessibleInterface* named_box_interface(const QString& class_name, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (box == nullptr || box->isEditable() || !box->property(read_by_name_property).toBool() ||
        class_name != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    return new NamedChoiceBox(box);
}

}  // namespace

void read_by_its_name(QComboBox& box) {
    static const bool installed = [] {
        QAccessible::installFactory(named_box_interface);
        return true;
    }();
    static_cast<void>(installed);
    box.setProperty(read_by_name_property, true);
}

}  // namespace cobweb
