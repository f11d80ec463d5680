#pragma once
// What the core and the window tests share: the seed of their random cases, a guard for the
// process-wide decimal separator, and the checksum of a whole picture.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "plot/raster_surface.h"
#include "text/number_text.h"

namespace cobweb::testing {

// COBWEB_TEST_SEED's seed, or `unset` without it, printed with how to repeat it.
inline std::uint64_t announced_seed(std::string_view what, std::uint64_t unset) {
    const char* setting = std::getenv("COBWEB_TEST_SEED");
    const std::uint64_t seed = setting != nullptr ? std::strtoull(setting, nullptr, 10) : unset;
    std::cout << what << ": seed " << seed << " (COBWEB_TEST_SEED=" << seed << " repeats it)\n";
    return seed;
}

// The seed of a test's random cases. The default is fixed, so a failure repeats on the next
// run and on every machine; COBWEB_TEST_SEED tries another. It is printed so that a failure
// seen with another seed can be repeated.
inline std::uint64_t test_seed(std::string_view what) {
    constexpr std::uint64_t fixed_seed = 20261215;
    return announced_seed(what, fixed_seed);
}

// For a test whose cases are a walk through what a user may do, too many for one seed to
// cover: a new seed on every run (unless COBWEB_TEST_SEED gives one), so that each run, in
// CI too, tries another walk. A failure names its seed, which repeats it.
inline std::uint64_t varying_test_seed(std::string_view what) {
    std::random_device fresh;
    const std::uint64_t drawn = (std::uint64_t{fresh()} << 32 | fresh()) % 1'000'000'000;
    return announced_seed(what, drawn);
}

// FNV-1a (64-bit) over the red, green and blue bytes of every pixel, row by row: the same
// bytes as the body of a binary PPM of the picture, so a pinned value can be checked against
// a saved image.
inline std::uint64_t image_checksum(const RasterSurface& surface) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (int y = 0; y < RasterSurface::height; ++y) {
        for (int x = 0; x < RasterSurface::width; ++x) {
            const Color color = surface.pixel(x, y);
            for (const int shift : {16, 8, 0}) {
                hash = (hash ^ ((color >> shift) & 0xFFu)) * 0x100000001b3u;
            }
        }
    }
    return hash;
}

}  // namespace cobweb::testing
