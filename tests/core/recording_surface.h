/*
 * Turns each drawing call into an Operation value and appends it to one list, so a test can
 * compare a whole drawing sequence with an expected one. The free functions build the same values
 * for both sides: the overrides use them to record, and tests can use them to spell out what they
 * expect.
 */
#pragma once
// A surface that only remembers what it was asked to do, for tests of drawing sequences.

#include <cstdint>
#include <ostream>
#include <vector>

#include "plot/surface.h"

namespace cobweb::testing {

struct Operation {
    enum class Kind { pen, brush, fill, move, line };
    Kind kind;
    // Fields an operation doesn't use stay 0, so the defaulted equality can compare all four:
    // move(3, 4) is {move, 3, 4, 0, 0}.
    std::int64_t a = 0, b = 0, c = 0, d = 0;  // colour in a, or coordinates

    friend bool operator==(const Operation&, const Operation&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Operation& op) {
        // Indexed by the numeric value of Kind, so the names must keep the enumerators' order.
        static constexpr const char* names[] = {"pen", "brush", "fill", "move", "line"};
        return out << names[static_cast<int>(op.kind)] << '(' << op.a << ',' << op.b << ',' << op.c
                   << ',' << op.d << ')';
    }
};

inline Operation pen(Color c) {
    return {Operation::Kind::pen, c};
}
inline Operation brush(Color c) {
    return {Operation::Kind::brush, c};
}
inline Operation fill(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return {Operation::Kind::fill, l, t, r, b};
}
inline Operation move(std::int64_t x, std::int64_t y) {
    return {Operation::Kind::move, x, y};
}
inline Operation line(std::int64_t x, std::int64_t y) {
    return {Operation::Kind::line, x, y};
}

class RecordingSurface : public Surface {
public:
    void set_pen_color(Color c) override { operations.push_back(pen(c)); }
    void set_brush_color(Color c) override { operations.push_back(brush(c)); }
    void fill_rect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        operations.push_back(fill(l, t, r, b));
    }
    void move_to(std::int64_t x, std::int64_t y) override { operations.push_back(move(x, y)); }
    void line_to(std::int64_t x, std::int64_t y) override { operations.push_back(line(x, y)); }

    // In call order and never cleared here, so calls made during a test's set-up stay in front.
    std::vector<Operation> operations;
};

}  // namespace cobweb::testing
