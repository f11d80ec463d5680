#include "orbit/diagram_image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numeric/extended.h"
#include "orbit/natural_log.h"
#include "orbit/range_point.h"

namespace cobweb {
namespace {

constexpr std::uint32_t background = 0xFFFFFFFFU;
constexpr std::uint32_t diverging_tint = 0xFFFBE4E4U;

// The fraction of a column's values in one pixel is shaded on a log scale from 1/1024 (and
// below) to 1: darkness runs from lightest_darkness to 1 (black).
constexpr double lightest_darkness = 0.4;
constexpr int fraction_range_log2 = 10;

void check_rows(double x_low, double x_high, int height) {
    if (!(std::isfinite(x_low) && std::isfinite(x_high) && 0 <= x_low && x_low < x_high)) {
        throw std::invalid_argument("the x range must be finite with 0 <= low < high");
    }
    if (height < 1) {
        throw std::invalid_argument("the picture needs at least one row");
    }
}

// boundaries[k] is the smallest double at or above x_low + (x_high - x_low) * k / height, so a
// double v lies in band k exactly when boundaries[k] <= v < boundaries[k + 1].
std::vector<double> row_boundaries(double x_low, double x_high, int height) {
    std::vector<double> boundaries;
    boundaries.reserve(static_cast<std::size_t>(height) + 1);
    for (int k = 0; k <= height; ++k) {
        boundaries.push_back(range_point(x_low, x_high, static_cast<std::uint32_t>(k),
                                         static_cast<std::uint32_t>(height), RangeRounding::up));
    }
    return boundaries;
}

// The image row (0 at the top) of a value, or -1 when it lies outside x_low .. x_high.
int row_of(const std::vector<double>& boundaries, double value) {
    const int height = static_cast<int>(boundaries.size()) - 1;
    if (!(boundaries.front() <= value && value <= boundaries.back())) {
        return -1;
    }
    const auto above = std::upper_bound(boundaries.begin(), boundaries.end(), value);
    const int band = std::min(static_cast<int>(above - boundaries.begin()) - 1, height - 1);
    return height - 1 - band;
}

// The pixel for `hits` of a column's `count` values: grey, darker for a larger fraction.
std::uint32_t shade(int hits, std::size_t count) {
    // 1 + log2(hits / count) / 10, in the program's own logarithm so every CPU agrees.
    const Extended log_fraction = natural_log(hits, 0) - natural_log(static_cast<double>(count), 0);
    const Extended scale = natural_log(1, fraction_range_log2);
    const double position = std::clamp((Extended(1) + log_fraction / scale).to_double(), 0.0, 1.0);
    const double darkness = lightest_darkness + (1 - lightest_darkness) * position;
    const auto grey = static_cast<std::uint32_t>(std::lround(255 * (1 - darkness)));
    return 0xFF000000U | grey << 16 | grey << 8 | grey;
}

void draw_column(DiagramImage& image, int column, const Orbit& orbit,
                 const std::vector<double>& boundaries, std::vector<int>& hits) {
    const auto pixel = [&](int row) -> std::uint32_t& {
        return image.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(column)];
    };
    if (orbit.kind == OrbitKind::diverges) {
        for (int row = 0; row < image.height; ++row) {
            pixel(row) = diverging_tint;
        }
        return;
    }
    std::fill(hits.begin(), hits.end(), 0);
    for (const double value : orbit.values) {
        const int row = row_of(boundaries, value);
        if (row >= 0) {
            ++hits[static_cast<std::size_t>(row)];
        }
    }
    for (int row = 0; row < image.height; ++row) {
        if (hits[static_cast<std::size_t>(row)] > 0) {
            pixel(row) = shade(hits[static_cast<std::size_t>(row)], orbit.values.size());
        }
    }
}

}  // namespace

bool rows_resolvable(double x_low, double x_high, int height) {
    check_rows(x_low, x_high, height);
    const std::vector<double> boundaries = row_boundaries(x_low, x_high, height);
    return std::adjacent_find(boundaries.begin(), boundaries.end(),
                              [](double a, double b) { return !(a < b); }) == boundaries.end();
}

DiagramImage render_orbit_diagram(const std::vector<Orbit>& columns, double x_low, double x_high,
                                  int height) {
    check_rows(x_low, x_high, height);
    DiagramImage image;
    image.width = static_cast<int>(columns.size());
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(height),
                        background);
    const std::vector<double> boundaries = row_boundaries(x_low, x_high, height);
    std::vector<int> hits(static_cast<std::size_t>(height));
    for (int column = 0; column < image.width; ++column) {
        draw_column(image, column, columns[static_cast<std::size_t>(column)], boundaries, hits);
    }
    return image;
}

}  // namespace cobweb
