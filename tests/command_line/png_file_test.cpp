// The pictures the program writes, read back by an independent decoder: the same pixels
// whether the picture became a palette image, an RGB image, or was deflated in two halves.

#include "output/png_file.h"
#include "output/palette_pixels.h"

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
    char colour_type;  // byte 25 of the file: 3 for a palette, 2 for RGB
    std::vector<std::uint32_t> pixels;
};

// Colour i of `colours`, in stripes and blocks so that runs and changes both occur.
Picture striped(const char* what, int width, int height, std::uint32_t colours) {
    Picture picture{what, width, height, colours <= 256 ? '\3' : '\2', {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::uint32_t>((x / 3 + y * 7) % static_cast<int>(colours));
            picture.pixels.push_back(0xFF000000U | (i * 0x010203U & 0xFFFFFFU));
        }
    }
    return picture;
}

// Colours `first` .. `first` + `count` - 1 of the striped scheme above the middle row, and
// `lower_first` .. on below it: halves that share no colour.
Picture halves(const char* what, std::uint32_t count, std::uint32_t lower_count, char colour_type) {
    constexpr int width = 800;
    constexpr int height = 500;
    Picture picture{what, width, height, colour_type, {}};
    for (int y = 0; y < height; ++y) {
        const bool lower = y >= height / 2;
        for (int x = 0; x < width; ++x) {
            const auto i =
                static_cast<std::uint32_t>(x / 3 + y * 7) % (lower ? lower_count : count) +
                (lower ? count : 0);
            picture.pixels.push_back(0xFF000000U | (i * 0x010203U & 0xFFFFFFU));
        }
    }
    return picture;
}

QImage decoded(const QByteArray& png) {
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(PngFile, ReadsBackAsTheSamePixels) {
    const Picture pictures[] = {
        striped("one colour", 5, 4, 1),
        striped("256 colours: a palette picture", 300, 40, 256),
        striped("257 colours: an RGB picture", 300, 40, 257),
        striped("large enough to be numbered and deflated in two halves", 800, 500, 65),
        halves("halves with colours of their own, 256 in all", 200, 56, '\3'),
        halves("halves of 200 and 100 colours: 300 in all", 200, 100, '\2'),
    };
    for (const Picture& picture : pictures) {
        const QByteArray png = png_bytes(picture.width, picture.height, picture.pixels.data());
        const QImage image = decoded(png);
        ASSERT_EQ(image.width(), picture.width) << picture.what;
        ASSERT_EQ(image.height(), picture.height) << picture.what;
        int differing = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint32_t want =
                    picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
                differing += image.pixel(x, y) != want ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << picture.what;
        EXPECT_EQ(png[25], picture.colour_type) << picture.what;
    }
}

TEST(PalettePixels, NumbersColoursInTheOrderTheyFirstShowWhereverTheSplit) {
    const std::uint32_t two[] = {0xFF0000FFU, 0xFFFF0000U};
    const std::optional<PalettePixels> example = palette_pixels(2, 1, two, 1);
    ASSERT_TRUE(example);
    EXPECT_EQ(example->palette, QByteArray("\x00\x00\xFF\xFF\x00\x00", 6));
    EXPECT_EQ(example->rows, QByteArray("\x00\x00\x01", 3));

    // Colours new in every row, so that each split joins different palettes.
    const Picture picture = halves("", 40, 30, '\3');
    const std::optional<PalettePixels> whole =
        palette_pixels(picture.width, picture.height, picture.pixels.data(), picture.height);
    ASSERT_TRUE(whole);
    for (const int split : {1, 7, 250, 251, 499}) {
        const std::optional<PalettePixels> joined =
            palette_pixels(picture.width, picture.height, picture.pixels.data(), split);
        ASSERT_TRUE(joined) << split;
        EXPECT_EQ(joined->palette, whole->palette) << split;
        EXPECT_EQ(joined->rows, whole->rows) << split;
    }
}

}  // namespace
}  // namespace cobweb
