#include "plot/raster_surface.h"

#include <algorithm>

#include "numeric/int128.h"

namespace cobweb {
namespace {

// Line endpoints span the whole 64-bit range, so their differences need 65 bits and the
// products in the clipping up to 127: all of it is done in this type, whose arithmetic is that
// of ordinary integers on every compiler.
using Wide = wide::Int128;

// The surface is square, so both axes of a line are clipped to the same range.
static_assert(RasterSurface::width == RasterSurface::height);
constexpr Wide last_pixel = RasterSurface::width - 1;

constexpr std::uint32_t opaque(Color color) {
    return 0xFF000000u | color;
}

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
Interval offsets_inside(Wide start, int sign) {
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

// A line seen along its major axis: at step t = 0..steps-1 the major coordinate is
// major_start + major_sign * t and the minor one moves from minor_start by the integer nearest
// to rise * t / steps, a tie staying on the start's side. The units are the distances in the
// raster between neighbours along either axis.
struct Walk {
    Wide major_start;
    Wide minor_start;
    int major_sign;
    int minor_sign;
    Wide steps;  // >= 0
    Wide rise;   // >= 0
    std::ptrdiff_t major_unit;
    std::ptrdiff_t minor_unit;
};

Walk walk_of(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const Wide dx = Wide(x1) - x0;
    const Wide dy = Wide(y1) - y0;
    const bool x_major = magnitude(dx) >= magnitude(dy);
    const Wide major = x_major ? dx : dy;
    const Wide minor = x_major ? dy : dx;
    constexpr std::ptrdiff_t row = RasterSurface::width;
    return {x_major ? x0 : y0, x_major ? y0 : x0, sign_of(major),    sign_of(minor),
            magnitude(major),  magnitude(minor),  x_major ? 1 : row, x_major ? row : 1};
}

// The visible part of a walk: `count` steps from pixel (major, minor), with the midpoint
// decision variable `error` (in [-2 * steps, -1]; the minor coordinate advances when adding
// 2 * rise makes it non-negative).
struct Visible {
    Wide count = 0;
    Wide major = 0;
    Wide minor = 0;
    Wide error = 0;
};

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

// Finds the visible steps exactly, without visiting the ones off the surface: first the steps
// whose major coordinate is inside (at most one per column or row), then, from the exact
// position of the ideal line at the first of them, those whose minor coordinate is inside.
Visible visible_part(const Walk& walk) {
    const Interval major_steps =
        offsets_inside(walk.major_start, walk.major_sign).intersect({0, walk.steps - 1});
    if (major_steps.empty()) {
        return {};
    }
    // Both factors are below 2^64, and the first at most 2^63, so the product fits.
    const Wide product = walk.rise * major_steps.first;
    const Wide whole = product / walk.steps;
    const Wide minor_base = walk.minor_start + walk.minor_sign * whole;
    const Interval steps =
        steps_with_offsets(walk, product % walk.steps, major_steps.last - major_steps.first,
                           offsets_inside(minor_base, walk.minor_sign));
    if (steps.empty()) {
        return {};
    }
    const Wide position = product % walk.steps + walk.rise * steps.first;
    const Wide twice = 2 * position + walk.steps - 1;
    const Wide two_steps = 2 * walk.steps;
    const Wide offset = twice / two_steps;
    return {steps.last - steps.first + 1,
            walk.major_start + walk.major_sign * (major_steps.first + steps.first),
            minor_base + walk.minor_sign * offset, twice % two_steps - two_steps};
}

}  // namespace

RasterSurface::RasterSurface(Color background)
    : pixels_(static_cast<std::size_t>(width) * height, opaque(background)) {}

void RasterSurface::set_pen_color(Color color) {
    pen_ = color;
}

void RasterSurface::set_brush_color(Color color) {
    brush_ = color;
}

void RasterSurface::fill_rect(std::int64_t left, std::int64_t top, std::int64_t right,
                              std::int64_t bottom) {
    const std::int64_t x0 = std::clamp<std::int64_t>(left, 0, width);
    const std::int64_t x1 = std::clamp<std::int64_t>(right, 0, width);
    const std::int64_t y0 = std::clamp<std::int64_t>(top, 0, height);
    const std::int64_t y1 = std::clamp<std::int64_t>(bottom, 0, height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    for (std::int64_t y = y0; y < y1; ++y) {
        const auto row = pixels_.begin() + y * width;
        std::fill(row + x0, row + x1, opaque(brush_));
    }
}

void RasterSurface::move_to(std::int64_t x, std::int64_t y) {
    current_x_ = x;
    current_y_ = y;
}

void RasterSurface::line_to(std::int64_t x, std::int64_t y) {
    const Walk walk = walk_of(current_x_, current_y_, x, y);
    current_x_ = x;
    current_y_ = y;
    if (walk.steps == 0) {
        return;
    }
    const Visible visible = visible_part(walk);
    // Every step of the visible part lands inside, so the index stays within the raster.
    std::ptrdiff_t index = static_cast<std::ptrdiff_t>(visible.major.to_int64()) * walk.major_unit +
                           static_cast<std::ptrdiff_t>(visible.minor.to_int64()) * walk.minor_unit;
    const std::ptrdiff_t major_stride = walk.major_sign * walk.major_unit;
    const std::ptrdiff_t minor_stride = walk.minor_sign * walk.minor_unit;
    // The textbook midpoint walk, over the visible steps only.
    const Wide two_rise = 2 * walk.rise;
    const Wide two_steps = 2 * walk.steps;
    Wide error = visible.error;
    const std::uint32_t color = opaque(pen_);
    for (Wide step = 0; step < visible.count; ++step) {
        pixels_[static_cast<std::size_t>(index)] = color;
        index += major_stride;
        error += two_rise;
        if (error >= 0) {
            index += minor_stride;
            error -= two_steps;
        }
    }
}

Color RasterSurface::pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] & 0xFFFFFFu;
}

}  // namespace cobweb
