#include "widgets/steps_box.h"

#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace cobweb {
namespace {

// A Page Up or Page Down steps by ten in a spin box.
constexpr int page_step = 10;

std::int64_t next_stop_up(const StepLimits& limits, std::int64_t value) {
    const std::vector<std::int64_t> stops = step_stops(limits);
    const auto above = std::upper_bound(stops.begin(), stops.end(), value);
    return above != stops.end() ? *above : limits.max;
}

std::int64_t next_stop_down(const StepLimits& limits, std::int64_t value) {
    const std::vector<std::int64_t> stops = step_stops(limits);
    const auto below = std::lower_bound(stops.begin(), stops.end(), value);
    return below != stops.begin() ? *(below - 1) : limits.min;
}

}  // namespace

std::vector<std::int64_t> step_stops(const StepLimits& limits) {
    std::vector<std::int64_t> stops{limits.min, limits.default_steps, limits.max};
    for (std::int64_t power = 100; power < limits.max; power *= 10) {
        // A power of ten next to the default (1000 beside 1500) would be a stop of little use.
        const bool near_default = power <= limits.default_steps && limits.default_steps < 2 * power;
        if (power > limits.min && !near_default) {
            stops.push_back(power);
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

std::int64_t stepped_steps(const StepLimits& limits, std::int64_t value, int steps) {
    if (std::abs(steps) >= page_step) {
        for (int page = 0; page < std::abs(steps) / page_step; ++page) {
            value = steps > 0 ? value * 10 : value / 10;
            value = std::clamp(value, limits.min, limits.max);
        }
        return value;
    }
    for (int step = 0; step < std::abs(steps); ++step) {
        value = steps > 0 ? next_stop_up(limits, value) : next_stop_down(limits, value);
    }
    return value;
}

QString below_least_text(const StepLimits& limits, const QLocale& locale) {
    return QStringLiteral("Steps N: at least %1")
        .arg(locale.toString(static_cast<qlonglong>(limits.min)));
}

QString steps_keys_tip(const StepLimits& limits, const QLocale& locale) {
    QStringList stops;
    for (const std::int64_t stop : step_stops(limits)) {
        stops.append(locale.toString(static_cast<qlonglong>(stop)));
    }
    const QString last = stops.takeLast();
    return QStringLiteral(
               "Up and Down go through %1 and %2, Page Up and Page Down multiply or divide by "
               "ten; any number can be typed.")
        .arg(stops.join(QStringLiteral(", ")), last);
}

StepsBox::StepsBox(const StepLimits& limits, std::function<void(const QString&)> told,
                   QWidget* parent)
    : QSpinBox(parent), limits_(limits), told_(std::move(told)) {
    setRange(static_cast<int>(limits.min), static_cast<int>(limits.max));
    setValue(static_cast<int>(limits.default_steps));
    setGroupSeparatorShown(true);
    // One computation for the finished number, not one per digit typed.
    setKeyboardTracking(false);
    setObjectName(QStringLiteral("steps"));
    setAccessibleName(QStringLiteral("Steps N"));
    report_step();
    connect(this, &QSpinBox::valueChanged, this, [this] { report_step(); });
}

QLabel* StepsBox::make_label() {
    auto* label = new QLabel(QStringLiteral("&Steps N:"), parentWidget());
    label->setBuddy(this);
    return label;
}

void StepsBox::stepBy(int steps) {
    setValue(static_cast<int>(stepped_steps(limits_, value(), steps)));
    selectAll();
}

void StepsBox::fixup(QString& input) const {
    // Called for a number the box cannot take as it stands; the box then goes back to its
    // last value. Below the least, that would look as if the typing had been lost.
    bool read = false;
    const qlonglong typed = locale().toLongLong(QString(input)
                                                    .remove(prefix())
                                                    .remove(suffix())
                                                    .remove(locale().groupSeparator())
                                                    .trimmed(),
                                                &read);
    if (read && typed < limits_.min && told_) {
        told_(below_least_text(limits_, locale()));
    }
    QSpinBox::fixup(input);
}

void StepsBox::report_step() {
    // Screen readers read a spin box's step from this property: the way to the next stop, as
    // Up goes (down from the top).
    const std::int64_t up = next_stop_up(limits_, value());
    const std::int64_t step =
        up > value() ? up - value() : value() - next_stop_down(limits_, value());
    setProperty("stepSize", static_cast<int>(step));
}

}  // namespace cobweb
