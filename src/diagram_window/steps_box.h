#pragma once
// The box for the diagram's step limit N. Up and Down go from stop to stop (100, the default
// 1500, 10,000, 100,000, up to the limit's bounds), Page Up and Page Down multiply or divide by
// ten; any number within the bounds can still be typed.

#include <QSpinBox>
#include <cstdint>
#include <vector>

namespace cobweb {

// The stops Up and Down go through: the bounds, the default and the powers of ten from 100 on
// between them, in increasing order.
// Example: with the core's bounds 1 .. 1,000,000 and default 1500:
// 1, 100, 1500, 10,000, 100,000, 1,000,000.
std::vector<std::int64_t> diagram_step_stops();

// The value `steps` presses of Up (positive) or Down (negative) lead to from `value`; a step of
// ten or more (Page Up, Page Down) is a factor ten each, within the bounds.
// Examples: from 1500 one Up is 10,000; from 5000 one Down is 1500; from 1500 Page Up is 15,000.
std::int64_t stepped_steps(std::int64_t value, int steps);

class StepsBox : public QSpinBox {
public:
    explicit StepsBox(QWidget* parent);

    void stepBy(int steps) override;

private:
    void report_step();
};

}  // namespace cobweb
