#include "plot/line_pixels.h"

#include <algorithm>

namespace cobweb {
namespace {

// Line endpoints span the whole 64-bit range, so their differences need 65 bits and the
// products in the clipping up to 127: all of it is done in this type, whose arithmetic is that
// of ordinary integers on every compiler.
using Wide = wide::Int128;

struct Interval {
    Wide first;
    Wide last;

    bool empty() const { return last < first; }
    Interval intersect(Interval other) const {
        return {std::max(first, other.first), std::min(last, other.last)};
    }
};

// The offsets k >= 0 for which start + sign * k lies within 0..last_pixel; with sign 0, either
// all of them or none.
Interval offsets_inside(Wide start, int sign, Wide last_pixel) {
    if (sign > 0) {
        return {-start, last_pixel - start};
    }
    if (sign < 0) {
        return {start - last_pixel, start};
    }
    return (start >= 0 && start <= last_pixel) ? Interval{0, last_pixel} : Interval{1, 0};
}

Wide magnitude(Wide value) {
    return value < 0 ? -value : value;
}
int sign_of(Wide value) {
    return (value > 0) - (value < 0);
}

// A line seen along its major axis: at step t = 0..last_step the major coordinate is
// major_start + major_sign * t and the minor one moves from minor_start by the integer nearest
// to rise * t / steps, a tie staying on the start's side. The units are the distances in the
// raster between neighbours along either axis, the last pixels the last coordinates inside.
struct Walk {
    Wide major_start;
    Wide minor_start;
    int major_sign;
    int minor_sign;
    Wide steps;      // >= 1
    Wide rise;       // >= 0
    Wide last_step;  // steps - 1, or steps with the end pixel
    std::ptrdiff_t major_unit;
    std::ptrdiff_t minor_unit;
    Wide major_last_pixel;
    Wide minor_last_pixel;
};

Walk walk_of(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
             std::int64_t y1, LineEnd end) {
    const Wide dx = Wide(x1) - x0;
    const Wide dy = Wide(y1) - y0;
    const bool x_major = magnitude(dx) >= magnitude(dy);
    const Wide major = x_major ? dx : dy;
    const Wide minor = x_major ? dy : dx;
    const Wide steps = magnitude(major);
    const std::ptrdiff_t row = width;
    const Wide last_x = width - 1;
    const Wide last_y = height - 1;
    return {x_major ? x0 : y0,
            x_major ? y0 : x0,
            sign_of(major),
            sign_of(minor),
            steps,
            magnitude(minor),
            end == LineEnd::included ? steps : steps - 1,
            x_major ? 1 : row,
            x_major ? row : 1,
            x_major ? last_x : last_y,
            x_major ? last_y : last_x};
}

// The steps s = 0..span past a base step at which the minor offset stays within `inside`,
// the offset measured from the whole part of the ideal line's offset at the base. The ideal
// line lies `rest / steps` beyond that whole part there, so the offset at s is the integer
// nearest to (rest + rise * s) / steps, ties down; it never exceeds span + 1, which keeps
// every product below 2^75.
Interval steps_with_offsets(const Walk& walk, Wide rest, Wide span, Interval inside) {
    const Wide steps = walk.steps;
    const Wide lowest = std::min<Wide>(std::max<Wide>(inside.first, 0), span + 2);
    const Wide highest = std::min<Wide>(inside.last, span + 2);
    if (highest < lowest) {
        return {1, 0};
    }
    if (walk.rise == 0) {
        return {0, span};
    }
    const Wide two_rise = 2 * walk.rise;
    const Wide two_rest = 2 * rest;
    // offset(s) >= k  <=>  2 * (rest + rise * s) > (2k - 1) * steps
    const Wide below_first = (2 * lowest - 1) * steps - two_rest;
    const Wide first = below_first < 0 ? 0 : below_first / two_rise + 1;
    // offset(s) <= k  <=>  2 * (rest + rise * s) <= (2k + 1) * steps
    const Wide up_to_last = (2 * highest + 1) * steps - two_rest;
    const Wide last = up_to_last < 0 ? -1 : std::min(up_to_last / two_rise, span);
    return {first, last};
}

// Finds the visible steps exactly, without visiting the ones off the raster: first the steps
// whose major coordinate is inside (at most one per column or row), then, from the exact
// position of the ideal line at the first of them, those whose minor coordinate is inside.
LineRun visible_run(const Walk& walk) {
    const Interval major_steps =
        offsets_inside(walk.major_start, walk.major_sign, walk.major_last_pixel)
            .intersect({0, walk.last_step});
    if (major_steps.empty()) {
        return {};
    }
    // Both factors are below 2^64, and the first at most 2^63, so the product fits.
    const Wide product = walk.rise * major_steps.first;
    const Wide whole = product / walk.steps;
    const Wide minor_base = walk.minor_start + walk.minor_sign * whole;
    const Interval steps =
        steps_with_offsets(walk, product % walk.steps, major_steps.last - major_steps.first,
                           offsets_inside(minor_base, walk.minor_sign, walk.minor_last_pixel));
    if (steps.empty()) {
        return {};
    }
    const Wide position = product % walk.steps + walk.rise * steps.first;
    const Wide twice = 2 * position + walk.steps - 1;
    const Wide two_steps = 2 * walk.steps;
    const Wide major = walk.major_start + walk.major_sign * (major_steps.first + steps.first);
    const Wide minor = minor_base + walk.minor_sign * (twice / two_steps);
    // Every step of the visible part lands inside, so the index stays within the raster.
    return {steps.last - steps.first + 1,
            static_cast<std::ptrdiff_t>(major.to_int64()) * walk.major_unit +
                static_cast<std::ptrdiff_t>(minor.to_int64()) * walk.minor_unit,
            walk.major_sign * walk.major_unit,
            walk.minor_sign * walk.minor_unit,
            twice % two_steps - two_steps,
            2 * walk.rise,
            two_steps};
}

}  // namespace

LineRun line_run(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                 std::int64_t y1, LineEnd end) {
    if (x0 == x1 && y0 == y1) {
        const bool inside = x0 >= 0 && y0 >= 0 && x0 < width && y0 < height;
        if (end == LineEnd::excluded || !inside) {
            return {};
        }
        return {1, static_cast<std::ptrdiff_t>(y0) * width + static_cast<std::ptrdiff_t>(x0)};
    }
    return visible_run(walk_of(width, height, x0, y0, x1, y1, end));
}

}  // namespace cobweb
