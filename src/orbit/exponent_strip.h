#pragma once
// The strip under the orbit diagram: each column's Lyapunov exponent as a curve, with the zero
// line that parts stable cycles (below) from chaos (above). Its columns stand under the
// picture's. The rules here (which row an exponent takes, which columns are clipped, the
// colours) are the desktop window's and the page's alike; the page also takes its pixels from
// exponent_strip_picture.

#include <cstdint>
#include <optional>
#include <vector>

namespace cobweb {

// The exponents the strip spans; lower ones (down to -infinity at a superstable cycle) and
// higher ones are drawn at its edge and marked there as clipped. ln 2, chaos at its strongest
// for w = 3, is below the top; an unstable orbit (x0 = 0 stays on the repelling 0) may be above.
inline constexpr double lyapunov_strip_low = -3;
inline constexpr double lyapunov_strip_high = 1;

// How many rows a clipped exponent's mark covers at the strip's edge.
inline constexpr int lyapunov_clip_mark_rows = 3;
// The rows the strip's curve takes at the strip's usual height, in the window and on the page.
inline constexpr int lyapunov_strip_rows = 98;

// The colours (0xAARRGGBB): the curve's blue, the clip marks' orange, the dashed zero line's
// grey on the strip's white. The zero line's dash is a one-pixel dashed pen's: four drawn, two
// left out, from the strip's left edge.
inline constexpr std::uint32_t lyapunov_curve_colour = 0xFF0046A0U;
inline constexpr std::uint32_t lyapunov_clipped_colour = 0xFFE66400U;
inline constexpr std::uint32_t lyapunov_zero_line_colour = 0xFFA0A0A0U;
inline constexpr std::uint32_t lyapunov_strip_background = 0xFFFFFFFFU;
inline constexpr int lyapunov_zero_dash = 4;
inline constexpr int lyapunov_zero_gap = 2;

// Whether the exponent lies beyond the strip and is drawn on its edge with a clip mark.
bool is_clipped_exponent(double exponent);

// The row of `exponent` in a strip whose curve rows are top .. top + height - 1: 1 at the top,
// -3 at the bottom, linear between, truncated towards the top; beyond the strip, its edge.
// Example: in a strip 98 rows high from row 0, 0 stands in row 24 and -infinity in row 97.
int lyapunov_strip_row(double exponent, int top, int height);

// The first of the lyapunov_clip_mark_rows rows a clipped exponent's mark covers: at the top
// for one above the strip, at the bottom for one below. Example: height 98 from row 0 puts a
// mark below the strip at rows 95 .. 97.
int lyapunov_clip_mark_top(double exponent, int top, int height);

// The strip as pixels, one column per column of the diagram, `height` rows (at least 1), row
// by row from the top: white, the dashed zero line, the curve joining each column's exponent
// to the next column's (a column without one, such as a diverging orbit, breaks it; a column
// with neither neighbour is its own point), and the clip marks over it. Example: exponents
// {-0.5, nullopt, 2} over 4 rows: column 0 has its point at row 1, column 1 only the zero
// line's row 0, and column 2 the clip mark at rows 0 .. 2.
std::vector<std::uint32_t> exponent_strip_picture(
    const std::vector<std::optional<double>>& exponents, int height);

}  // namespace cobweb
