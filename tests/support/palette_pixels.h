#pragma once
// The pixels of one colour on a palette canvas, as a set a test compares with the pixels it
// expects: which pixels a drawing set, whatever order it drew them in.

#include <cstdint>
#include <set>
#include <utility>

#include "plot/palette_canvas.h"

namespace cobweb::testing {

using Pixels = std::set<std::pair<int, int>>;

inline Pixels pixels_of(const PaletteCanvas& canvas, std::uint8_t colour) {
    Pixels found;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

}  // namespace cobweb::testing
