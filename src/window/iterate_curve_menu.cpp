#include "window/iterate_curve_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "model/iterate_curve.h"
#include "model/plot_state.h"

namespace cobweb {
namespace {

struct Entry {
    const char* name;
    QString text;
    std::optional<int> iterations;
};

}  // namespace

IterateCurveMenu::IterateCurveMenu(const Form& form) : QObject(&form.form), form_(form) {
    // A popup of pb's, which pb's context menu opens as its submenu.
    auto* menu = new QMenu(QStringLiteral("Iterate Curve"), &form.pb);
    menu->setObjectName(QStringLiteral("iterate_curve_menu"));
    menu->menuAction()->setObjectName(QStringLiteral("iterate_curve"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const Entry entries[] = {
        {"iterate_none", QStringLiteral("None"), std::nullopt},
        {"iterate_2", QStringLiteral("f²"), 2},
        {"iterate_3", QStringLiteral("f³"), 3},
        {"iterate_4", QStringLiteral("f⁴"), 4},
        {"iterate_8", QStringLiteral("f⁸"), 8},
    };
    // The counts offered lie within those the core draws (and the command line takes).
    static_assert(iterate_curve_min <= 2 && 8 <= iterate_curve_max);
    for (const Entry& entry : entries) {
        QAction* action = menu->addAction(entry.text);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setChecked(!entry.iterations);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, iterations = entry.iterations] { choose(iterations); });
    }
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    form.pb.addAction(separator);
    form.pb.addAction(menu->menuAction());
}

void IterateCurveMenu::choose(std::optional<int> iterations) {
    iterations_ = iterations;
    // A graph has been drawn once the scale is set, and then the plot always shows one.
    if (form_.state.scale_units != 0) {
        form_.b_graph.click();
    }
}

}  // namespace cobweb
