#include "output/palette_pixels.h"

#include <array>
#include <thread>

namespace cobweb {
namespace {

// A small open-addressing table from colour to its number: a diagram has some dozens of
// colours, looked up once a pixel.
class ColourNumbers {
public:
    // The colour's number, a new one if it is new; nothing when all 256 are taken.
    std::optional<unsigned char> number(std::uint32_t rgb, QByteArray& palette) {
        for (std::uint32_t slot = hashed(rgb);; slot = (slot + 1) % table_size) {
            if (numbers_[slot] == 0) {
                if (palette.size() == 3 * 256) {
                    return std::nullopt;
                }
                numbers_[slot] = static_cast<std::uint16_t>(palette.size() / 3 + 1);
                colours_[slot] = rgb;
                palette += static_cast<char>(rgb >> 16);
                palette += static_cast<char>(rgb >> 8);
                palette += static_cast<char>(rgb);
            }
            if (colours_[slot] == rgb) {
                return static_cast<unsigned char>(numbers_[slot] - 1);
            }
        }
    }

private:
    static constexpr std::uint32_t table_size = 1024;  // at most a quarter full
    static std::uint32_t hashed(std::uint32_t rgb) { return (rgb * 0x9E3779B1U) >> 22; }

    std::array<std::uint16_t, table_size> numbers_{};  // 0: empty, else the number + 1
    std::array<std::uint32_t, table_size> colours_{};
};

// Rows `first` .. `end` - 1 as palette numbers into `out` (a filter-type byte before each
// row), the colours numbered in `palette` in the order they first show; false beyond 256.
bool index_rows(int width, int first, int end, const std::uint32_t* pixels, char* out,
                QByteArray& palette) {
    ColourNumbers numbers;
    const std::uint32_t* pixel = pixels + static_cast<std::ptrdiff_t>(first) * width;
    std::uint32_t last_rgb = 0;
    unsigned char last_number = 0;
    bool any = false;
    for (int y = first; y < end; ++y) {
        *out++ = 0;  // filter type None
        for (int x = 0; x < width; ++x, ++pixel) {
            const std::uint32_t rgb = *pixel & 0xFFFFFFU;
            if (!any || rgb != last_rgb) {  // runs of one colour are the rule
                const std::optional<unsigned char> number = numbers.number(rgb, palette);
                if (!number) {
                    return false;
                }
                last_rgb = rgb;
                last_number = *number;
                any = true;
            }
            *out++ = static_cast<char>(last_number);
        }
    }
    return true;
}

std::uint32_t palette_colour(const QByteArray& palette, qsizetype number) {
    const auto byte = [&](qsizetype i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(palette[3 * number + i]));
    };
    return byte(0) << 16 | byte(1) << 8 | byte(2);
}

// The lower rows' numbers, made with a palette of their own, renumbered into the upper rows'
// palette, which takes the lower rows' new colours at its end: the numbering one pass from
// the top would give. False when the two together have more than 256 colours.
bool join_palettes(QByteArray& upper_palette, const QByteArray& lower_palette, char* lower_rows,
                   qsizetype lower_size, int width) {
    ColourNumbers numbers;
    QByteArray joined;
    for (qsizetype number = 0; number < upper_palette.size() / 3; ++number) {
        numbers.number(palette_colour(upper_palette, number), joined);
    }
    std::array<unsigned char, 256> renumbered{};
    bool unchanged = true;
    for (qsizetype number = 0; number < lower_palette.size() / 3; ++number) {
        const std::optional<unsigned char> joined_number =
            numbers.number(palette_colour(lower_palette, number), joined);
        if (!joined_number) {
            return false;
        }
        renumbered[static_cast<std::size_t>(number)] = *joined_number;
        unchanged = unchanged && *joined_number == number;
    }
    upper_palette = joined;
    if (!unchanged) {
        for (qsizetype i = 0; i < lower_size; ++i) {
            if (i % (1 + width) != 0) {  // not a filter-type byte
                lower_rows[i] =
                    static_cast<char>(renumbered[static_cast<unsigned char>(lower_rows[i])]);
            }
        }
    }
    return true;
}

}  // namespace

std::optional<PalettePixels> palette_pixels(int width, int height, const std::uint32_t* pixels,
                                            int split_row) {
    PalettePixels out;
    const qsizetype row_bytes = 1 + qsizetype{width};
    out.rows = QByteArray(row_bytes * height, Qt::Uninitialized);
    const int split = split_row;
    QByteArray lower_palette;
    bool lower_fits = true;
    {
        std::jthread lower;
        if (split < height) {
            lower = std::jthread([&] {
                lower_fits = index_rows(width, split, height, pixels,
                                        out.rows.data() + row_bytes * split, lower_palette);
            });
        }
        if (!index_rows(width, 0, split, pixels, out.rows.data(), out.palette)) {
            return std::nullopt;  // joins the lower half first
        }
    }
    if (!lower_fits || (split < height && !join_palettes(out.palette, lower_palette,
                                                         out.rows.data() + row_bytes * split,
                                                         row_bytes * (height - split), width))) {
        return std::nullopt;
    }
    return out;
}

}  // namespace cobweb
