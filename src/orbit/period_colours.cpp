/*
 * Recolours a grey diagram by replacing pixel values and supplies the palette that gives the new
 * values their colours. Pixel and colour agree because both are counted from first_period_pixel in
 * the order of period_colours. Tinting a whole picture also marks it, and image_palette chooses
 * the palette by that mark.
 */
#include "orbit/period_colours.h"

#include <stdexcept>

namespace cobweb {

std::uint8_t period_pixel(std::int64_t rounding_period) {
    for (std::size_t index = 0; index < period_colours.size(); ++index) {
        if (period_colours[index].period == rounding_period) {
            return static_cast<std::uint8_t>(first_period_pixel + index);
        }
    }
    return static_cast<std::uint8_t>(first_period_pixel + period_colours.size());
}

const std::array<std::uint32_t, 256>& period_palette() {
    // Built once, on the first call, from a copy, so the grey palette stays unchanged and the
    // returned reference stays valid.
    static const std::array<std::uint32_t, 256> palette = [] {
        std::array<std::uint32_t, 256> colours = diagram_palette();
        for (std::size_t index = 0; index < period_colours.size(); ++index) {
            colours[first_period_pixel + index] = period_colours[index].colour;
        }
        colours[first_period_pixel + period_colours.size()] = other_period_colour;
        return colours;
    }();
    return palette;
}

const std::array<std::uint32_t, 256>& image_palette(const DiagramImage& image) {
    return image.colours == DiagramColours::by_period ? period_palette() : diagram_palette();
}

// Leaves image.colours alone, so a caller tinting single columns must set it for image_palette to
// pick the period colours.
void tint_column_by_period(DiagramImage& image, int column, const Orbit& orbit) {
    if (orbit.kind != OrbitKind::cycle) {
        return;
    }
    const std::uint8_t tint = period_pixel(orbit.rounding_period);
    for (int row = 0; row < image.height; ++row) {
        std::uint8_t& pixel = image.pixels[image.index(column, row)];
        if (pixel != white_pixel) {
            pixel = tint;
        }
    }
}

DiagramImage tinted_by_period(DiagramImage image, const std::vector<Orbit>& columns) {
    // Checked before any pixel changes, because the loop below indexes the orbits by image column.
    if (columns.size() != static_cast<std::size_t>(image.width)) {
        throw std::invalid_argument("tinted_by_period: one orbit per image column");
    }
    for (int column = 0; column < image.width; ++column) {
        tint_column_by_period(image, column, columns[static_cast<std::size_t>(column)]);
    }
    image.colours = DiagramColours::by_period;
    return image;
}

}  // namespace cobweb
