#pragma once
// The box for a window's step limit N. Up and Down go from stop to stop (the bounds, the
// default and the powers of ten from 100 on between them), Page Up and Page Down multiply or
// divide by ten; any number within the bounds can still be typed, written with the locale's
// group separators. A typed number below the least is refused in words, not silently undone.

#include <QSpinBox>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLocale;

namespace cobweb {

// A computation's bounds and default for N, as its core defines them.
struct StepLimits {
    std::int64_t min = 1;
    std::int64_t default_steps = 1;
    std::int64_t max = 1;
};

// The stops Up and Down go through: the bounds, the default and the powers of ten from 100 on
// between them, in increasing order; a power of ten just below the default (1000 beside
// 1500) is left out.
// Example: with bounds 1 .. 1,000,000 and default 1500: 1, 100, 1500, 10,000, 100,000,
// 1,000,000; with 10 .. 1,000,000 and default 100: 10, 100, 1000, 10,000, 100,000, 1,000,000.
std::vector<std::int64_t> step_stops(const StepLimits& limits);

// The value `steps` presses of Up (positive) or Down (negative) lead to from `value`; a step of
// ten or more (Page Up, Page Down) is a factor ten each, within the bounds.
// Examples for 1 .. 1,000,000 with default 1500: from 1500 one Up is 10,000; from 5000 one
// Down is 1500; from 1500 Page Up is 15,000.
std::int64_t stepped_steps(const StepLimits& limits, std::int64_t value, int steps);

// What the box says of a typed number below the least.
// Example: with the least 10, "Steps N: at least 10".
QString below_least_text(const StepLimits& limits, const QLocale& locale);

// What the keys do in the box, naming its own stops, for the end of its tool tip.
// Example: for 1 .. 1,000,000 with default 1500: "Up and Down go through 1, 100, 1,500, 10,000,
// 100,000 and 1,000,000, Page Up and Page Down multiply or divide by ten; any number can be
// typed." (in the locale's form of the numbers).
QString steps_keys_tip(const StepLimits& limits, const QLocale& locale);

class StepsBox : public QSpinBox {
public:
    // Named "Steps N" for screen readers; `told` hears the refusal of a number below the least,
    // after which the box keeps its last value.
    StepsBox(const StepLimits& limits, std::function<void(const QString&)> told, QWidget* parent);
    // The label "Steps N:" beside the box, whose S moves the focus to it.
    QLabel* make_label();

    void stepBy(int steps) override;
    const StepLimits& limits() const { return limits_; }

protected:
    void fixup(QString& input) const override;

private:
    void report_step();

    StepLimits limits_;
    std::function<void(const QString&)> told_;
};

}  // namespace cobweb
