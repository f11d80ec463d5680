#pragma once
// Pictures of what the tests draw, for a person to look at before pinning them. Nothing is
// written unless COBWEB_IMAGE_DIR names a directory; then each picture goes there as a binary
// PPM (convert x.ppm x.png to view it).

#include <cstdlib>
#include <fstream>
#include <string>

#include "plot/raster_surface.h"

namespace cobweb::testing {

inline void write_image_if_asked(const RasterSurface& surface, const std::string& name) {
    const char* directory = std::getenv("COBWEB_IMAGE_DIR");
    if (directory == nullptr) {
        return;
    }
    std::ofstream out(std::string(directory) + "/" + name + ".ppm", std::ios::binary);
    out << "P6\n" << RasterSurface::width << ' ' << RasterSurface::height << "\n255\n";
    for (int y = 0; y < RasterSurface::height; ++y) {
        for (int x = 0; x < RasterSurface::width; ++x) {
            const Color color = surface.pixel(x, y);
            out.put(static_cast<char>(color >> 16)).put(static_cast<char>(color >> 8));
            out.put(static_cast<char>(color));
        }
    }
}

}  // namespace cobweb::testing
