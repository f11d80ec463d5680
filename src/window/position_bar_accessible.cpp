#include "window/position_bar_accessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "window/position_bar.h"

namespace cobweb {
namespace {

// The label that names `bar` as its buddy, among the bar's siblings.
const QLabel* label_of(const QScrollBar& bar) {
    const QWidget* parent = bar.parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &bar) {
            return label;
        }
    }
    return nullptr;
}

// A screen reader would otherwise say the raw position (580) where the user reads the value
// (2.900): the numeric value is the one the label shows, and the text is the label's own, in
// the locale's decimal form.
class PositionBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PositionBarAccessible(PositionBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return shown_value();
        }
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return value_at(bar().value()); }
    // A value between two steps takes the nearer one; anything that is no number is ignored.
    void setCurrentValue(const QVariant& value) override {
        bool is_number = false;
        const double number = value.toDouble(&is_number);
        if (is_number && !std::isnan(number)) {
            bar().setValue(nearest_position(bar().scale(), number));
        }
    }
    QVariant maximumValue() const override { return value_at(bar().maximum()); }
    QVariant minimumValue() const override { return value_at(bar().minimum()); }
    QVariant minimumStepSize() const override { return value_at(bar().singleStep()); }

private:
    PositionBar& bar() const { return *static_cast<PositionBar*>(widget()); }

    // The value a position shows, as the double nearest to it: 580 on the rate bar gives 2.9.
    double value_at(int position) const {
        return static_cast<double>(position) / bar().scale().positions_per_unit;
    }

    // "w: 2.900" gives "2.900"; a label that shows no value yet ("w:") gives nothing.
    QString shown_value() const {
        const QLabel* label = label_of(bar());
        if (label == nullptr) {
            return {};
        }
        const QString text = label->text();
        const qsizetype caption_end = text.indexOf(u' ');
        return caption_end < 0 ? QString() : text.mid(caption_end + 1);
    }
};

QAccessibleInterface* position_bar_interface(const QString&, QObject* object) {
    auto* bar = dynamic_cast<PositionBar*>(object);
    return bar != nullptr ? new PositionBarAccessible(bar) : nullptr;
}

}  // namespace

void install_position_bar_accessible() {
    static const bool installed = [] {
        QAccessible::installFactory(position_bar_interface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace cobweb
