/*
 * Turns one optional exponent per column into a strip of pixels, stored row by row.
 * exponent_strip_picture fills a background and passes the same buffer to three drawing steps,
 * each painting over the one before. All of them place exponents by the strip's public row rules,
 * so a caller using those rules for a strip of equal height gets matching rows.
 */
#include "orbit/exponent_strip.h"

#include <algorithm>
#include <cstddef>

#include "plot/line_pixels.h"

namespace cobweb {

// The limits themselves count as inside: exactly -3 or 1 gets no mark.
bool is_clipped_exponent(double exponent) {
    return exponent < lyapunov_strip_low || exponent > lyapunov_strip_high;
}

int lyapunov_strip_row(double exponent, int top, int height) {
    // Clamping comes first because an infinite exponent would otherwise reach the cast to int,
    // which has no defined result for it.
    const double clamped = std::clamp(exponent, lyapunov_strip_low, lyapunov_strip_high);
    const double fraction =
        (lyapunov_strip_high - clamped) / (lyapunov_strip_high - lyapunov_strip_low);
    // Scaling by height - 1 puts the lowest exponent on the last row instead of one past it.
    // Example: -0.5 over 4 rows is 0.375 * 3 = 1.125, so row 1.
    return top + static_cast<int>(fraction * (height - 1));
}

// Every exponent not above the strip gets the bottom position, so the answer only means something
// once is_clipped_exponent holds. In a strip shorter than the mark the bottom position lies above
// `top`.
int lyapunov_clip_mark_top(double exponent, int top, int height) {
    return exponent > lyapunov_strip_high ? top : top + height - lyapunov_clip_mark_rows;
}

namespace {

using Pixels = std::vector<std::uint32_t>;

void draw_zero_line(Pixels& pixels, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(lyapunov_strip_row(0, 0, height));
    for (int column = 0; column < width; ++column) {
        if (column % (lyapunov_zero_dash + lyapunov_zero_gap) < lyapunov_zero_dash) {
            pixels[row * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)] =
                lyapunov_zero_line_colour;
        }
    }
}

void draw_curve(Pixels& pixels, const std::vector<std::optional<double>>& exponents, int height) {
    const int width = static_cast<int>(exponents.size());
    for (int column = 0; column < width; ++column) {
        const std::optional<double>& here = exponents[static_cast<std::size_t>(column)];
        if (!here) {
            continue;
        }
        const int row = lyapunov_strip_row(*here, 0, height);
        // The bounds test must come first, as the last column has no next element to read. The
        // presence of the next exponent is what counts here, so an exponent of 0 still joins.
        const bool joined = column + 1 < width && exponents[static_cast<std::size_t>(column) + 1];
        const int next_row =
            joined ? lyapunov_strip_row(*exponents[static_cast<std::size_t>(column) + 1], 0, height)
                   : row;
        // Without a right-hand neighbour both ends of the run are the same point, which still
        // draws the last column and a column standing alone.
        const LineRun run = line_run(width, height, column, row, joined ? column + 1 : column,
                                     next_row, LineEnd::included);
        draw_line_run(pixels.data(), run, lyapunov_curve_colour);
    }
}

void draw_clip_marks(Pixels& pixels, const std::vector<std::optional<double>>& exponents,
                     int height) {
    const std::size_t width = exponents.size();
    for (std::size_t column = 0; column < width; ++column) {
        if (!exponents[column] || !is_clipped_exponent(*exponents[column])) {
            continue;
        }
        // Both bounds are cut to the picture for strips under three rows: at height 2 a mark below
        // starts at -1 and covers rows 0 .. 1.
        const int first = std::max(0, lyapunov_clip_mark_top(*exponents[column], 0, height));
        const int last = std::min(height, first + lyapunov_clip_mark_rows);
        for (int row = first; row < last; ++row) {
            pixels[static_cast<std::size_t>(row) * width + column] = lyapunov_clipped_colour;
        }
    }
}

}  // namespace

std::vector<std::uint32_t> exponent_strip_picture(
    const std::vector<std::optional<double>>& exponents, int height) {
    const int width = static_cast<int>(exponents.size());
    Pixels pixels(exponents.size() * static_cast<std::size_t>(height), lyapunov_strip_background);
    if (width == 0) {
        return pixels;
    }
    // The order matters: the curve also runs along the edge rows where exponents are clipped, so
    // marks drawn earlier would be partly overwritten by it.
    draw_zero_line(pixels, width, height);
    draw_curve(pixels, exponents, height);
    draw_clip_marks(pixels, exponents, height);
    return pixels;
}

}  // namespace cobweb
