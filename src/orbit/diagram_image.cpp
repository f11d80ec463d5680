#include "orbit/diagram_image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "numeric/extended.h"
#include "numeric/natural_log.h"

namespace cobweb {
namespace {

constexpr std::uint32_t diverging_tint = 0xFFFBE4E4U;

// The darkness of a pixel with a fraction f of its column's values runs on a log scale from
// f = 1/1024 (and below) to f = 1, and from lightest_darkness to black.
constexpr double lightest_darkness = 0.4;
constexpr int fraction_range_log2 = 10;

// The pixel for `hits` of a column's `count` values. The logarithm is the program's own, so
// every CPU gives the same grey.
std::uint8_t shade(int hits, std::size_t count) {
    static const Extended log_of_range = natural_log(1, fraction_range_log2);
    const double fraction = static_cast<double>(hits) / static_cast<double>(count);
    const Extended scaled = Extended(1) + natural_log(fraction, 0) / log_of_range;
    const double position = std::clamp(scaled.to_double(), 0.0, 1.0);
    const double darkness = lightest_darkness + (1 - lightest_darkness) * position;
    return static_cast<std::uint8_t>(std::lround(255 * (1 - darkness)));
}

// Most pixels hold one or a few of their column's values, and most columns have the same
// number of values: each grey is worked out once, kept by its number of hits for the number of
// values met last, which changes only from one column to another.
class GreyCache {
public:
    std::uint8_t grey(int hits, std::size_t count) {
        if (count != count_) {
            count_ = count;
            greys_.assign(std::min(count, most_kept) + 1, white_pixel);
        }
        const auto index = static_cast<std::size_t>(hits);
        if (index >= greys_.size()) {
            return shade(hits, count);
        }
        if (greys_[index] == white_pixel) {  // no grey is white, so white is no grey yet
            greys_[index] = shade(hits, count);
        }
        return greys_[index];
    }

private:
    static constexpr std::size_t most_kept = 4096;

    std::size_t count_ = 0;
    std::vector<std::uint8_t> greys_;
};

// Each thread that draws keeps its own greys and its own count of hits per row.
GreyCache& thread_greys() {
    thread_local GreyCache greys;
    return greys;
}

std::vector<int>& thread_hits(int height) {
    thread_local std::vector<int> hits;
    hits.assign(static_cast<std::size_t>(height), 0);
    return hits;
}

}  // namespace

const std::array<std::uint32_t, 256>& diagram_palette() {
    static const std::array<std::uint32_t, 256> palette = [] {
        std::array<std::uint32_t, 256> colours{};
        for (std::uint32_t grey = 0; grey < colours.size(); ++grey) {
            colours[grey] = 0xFF000000U | grey * 0x010101U;
        }
        colours[diverging_pixel] = diverging_tint;
        return colours;
    }();
    return palette;
}

DiagramImage blank_diagram_image(int width, int height) {
    DiagramImage image;
    static_cast<PaletteImage&>(image) = filled_palette_image(width, height, white_pixel);
    return image;
}

void draw_orbit_column(DiagramImage& image, int column, const Orbit& orbit, const RowBands& rows) {
    const auto pixel = [&](int row) -> std::uint8_t& {
        return image.pixels[image.index(column, row)];
    };
    if (orbit.kind == OrbitKind::diverges) {
        for (int row = 0; row < image.height; ++row) {
            pixel(row) = diverging_pixel;
        }
        return;
    }
    std::vector<int>& hits = thread_hits(image.height);
    GreyCache& greys = thread_greys();
    for (const double value : orbit.values) {
        const int row = rows.row_of(value);
        if (row >= 0) {
            ++hits[static_cast<std::size_t>(row)];
        }
    }
    for (int row = 0; row < image.height; ++row) {
        const int count = hits[static_cast<std::size_t>(row)];
        if (count > 0) {
            pixel(row) = greys.grey(count, orbit.values.size());
        }
    }
}

}  // namespace cobweb
