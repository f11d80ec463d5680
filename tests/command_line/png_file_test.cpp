// The palette pictures the program writes, read back by an independent decoder: the same
// colours whether the rows were deflated in one piece or in two halves, with every palette
// size and every byte value.

#include "output/png_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

namespace cobweb {
namespace {

struct Picture {
    const char* what;
    int width;
    int height;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> pixels;
};

// `colours` colours, numbered in stripes and blocks so that runs and changes both occur.
Picture striped(const char* what, int width, int height, int colours) {
    Picture picture{what, width, height, {}, {}};
    for (int i = 0; i < colours; ++i) {
        picture.palette.push_back(0xFF000000U |
                                  (static_cast<std::uint32_t>(i) * 0x010203U & 0xFFFFFFU));
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(static_cast<std::uint8_t>((x / 3 + y * 7) % colours));
        }
    }
    return picture;
}

QImage decoded(const QByteArray& png) {
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(PngFile, PalettePicturesReadBackAsTheirColours) {
    Picture alpha_ignored = striped("the alpha byte is ignored", 20, 6, 4);
    alpha_ignored.palette[2] &= 0x00FFFFFFU;
    const Picture pictures[] = {
        striped("one colour, one pixel", 1, 1, 1),
        striped("one colour", 5, 4, 1),
        striped("256 colours: every byte value", 300, 40, 256),
        striped("small enough for one piece", 261, 1000, 65),
        striped("large enough to be deflated in two halves", 800, 500, 65),
        striped("two halves of odd heights", 1023, 257, 200),
        alpha_ignored,
    };
    for (const Picture& picture : pictures) {
        const QByteArray png =
            png_bytes(picture.width, picture.height, picture.pixels.data(), picture.palette, {});
        EXPECT_EQ(png[25], '\3') << picture.what;  // colour type 3: palette
        const QImage image = decoded(png);
        ASSERT_EQ(image.width(), picture.width) << picture.what;
        ASSERT_EQ(image.height(), picture.height) << picture.what;
        int differing = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t index =
                    picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
                const std::uint32_t want = 0xFF000000U | picture.palette[index];
                differing += image.pixel(x, y) != want ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << picture.what;
    }
}

}  // namespace
}  // namespace cobweb
