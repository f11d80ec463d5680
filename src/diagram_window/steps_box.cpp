#include "diagram_window/steps_box.h"

#include <algorithm>
#include <cstdlib>

#include "orbit/diagram.h"

namespace cobweb {
namespace {

// A Page Up or Page Down steps by ten in a spin box.
constexpr int page_step = 10;

std::int64_t next_stop_up(std::int64_t value) {
    const std::vector<std::int64_t> stops = diagram_step_stops();
    const auto above = std::upper_bound(stops.begin(), stops.end(), value);
    return above != stops.end() ? *above : diagram_steps_max;
}

std::int64_t next_stop_down(std::int64_t value) {
    const std::vector<std::int64_t> stops = diagram_step_stops();
    const auto below = std::lower_bound(stops.begin(), stops.end(), value);
    return below != stops.begin() ? *(below - 1) : diagram_steps_min;
}

}  // namespace

std::vector<std::int64_t> diagram_step_stops() {
    std::vector<std::int64_t> stops{diagram_steps_min, diagram_steps_default, diagram_steps_max};
    for (std::int64_t power = 100; power < diagram_steps_max; power *= 10) {
        // A power of ten next to the default (1000 beside 1500) would be a stop of little use.
        const bool near_default =
            power <= diagram_steps_default && diagram_steps_default < 2 * power;
        if (power > diagram_steps_min && !near_default) {
            stops.push_back(power);
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

std::int64_t stepped_steps(std::int64_t value, int steps) {
    if (std::abs(steps) >= page_step) {
        for (int page = 0; page < std::abs(steps) / page_step; ++page) {
            value = steps > 0 ? value * 10 : value / 10;
            value = std::clamp(value, diagram_steps_min, diagram_steps_max);
        }
        return value;
    }
    for (int step = 0; step < std::abs(steps); ++step) {
        value = steps > 0 ? next_stop_up(value) : next_stop_down(value);
    }
    return value;
}

StepsBox::StepsBox(QWidget* parent) : QSpinBox(parent) {
    setRange(static_cast<int>(diagram_steps_min), static_cast<int>(diagram_steps_max));
    setValue(static_cast<int>(diagram_steps_default));
    report_step();
    connect(this, &QSpinBox::valueChanged, this, [this] { report_step(); });
}

void StepsBox::stepBy(int steps) {
    setValue(static_cast<int>(stepped_steps(value(), steps)));
    selectAll();
}

void StepsBox::report_step() {
    // Screen readers read a spin box's step from this property: the way to the next stop, as
    // Up goes (down from the top).
    const std::int64_t up = next_stop_up(value());
    const std::int64_t step = up > value() ? up - value() : value() - next_stop_down(value());
    setProperty("stepSize", static_cast<int>(step));
}

}  // namespace cobweb
