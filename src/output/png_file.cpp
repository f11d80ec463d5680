#include "output/png_file.h"

#include <zlib.h>

#include <array>
#include <exception>
#include <new>
#include <optional>
#include <thread>

namespace cobweb {
namespace {

// Deflate's level 3: for these few-coloured pictures as fast as level 1 and a fifth smaller.
constexpr int compression_level = 3;

// Pictures with at least this many bytes of rows are numbered and deflated in two halves at
// once; where the halves meet depends on the size alone, so the bytes do not depend on the
// machine.
constexpr qsizetype smallest_split = qsizetype{1} << 18;

constexpr char png_signature[] = "\x89PNG\r\n\x1A\n";
constexpr qsizetype png_signature_size = 8;

void append_big_endian(QByteArray& out, quint32 value) {
    for (const int shift : {24, 16, 8, 0}) {
        out += static_cast<char>((value >> shift) & 0xFFu);
    }
}

// Length, type, data, and the CRC-32 of type and data.
void append_chunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    append_big_endian(out, static_cast<quint32>(data.size()));
    const qsizetype checked_from = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + checked_from);
    append_big_endian(
        out, static_cast<quint32>(crc32(0, checked, static_cast<uInt>(out.size() - checked_from))));
}

// Colour type 2 (RGB) or 3 (palette indices).
enum class ColourType : char { rgb = 2, palette = 3 };

QByteArray image_header(int width, int height, ColourType colour_type) {
    QByteArray header;
    append_big_endian(header, static_cast<quint32>(width));
    append_big_endian(header, static_cast<quint32>(height));
    // Bit depth 8, the colour type, deflate, adaptive filtering, no interlace.
    header += '\x08';
    header += static_cast<char>(colour_type);
    header.append("\x00\x00\x00", 3);
    return header;
}

// A picture's colours, numbered in the order the rows first show them, and each pixel's
// number: what a palette image holds. Nothing when there are more than 256 colours.
struct IndexedPixels {
    QByteArray palette;  // red, green, blue of each colour
    QByteArray rows;     // a filter-type byte, then each pixel's number, row by row
};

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

// The picture as palette numbers, nothing when it has more than 256 colours. A large picture
// is numbered in two halves at once.
std::optional<IndexedPixels> indexed(int width, int height, const std::uint32_t* pixels) {
    IndexedPixels out;
    const qsizetype row_bytes = 1 + qsizetype{width};
    out.rows = QByteArray(row_bytes * height, Qt::Uninitialized);
    const int split = out.rows.size() >= smallest_split ? height / 2 : height;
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

QByteArray unfiltered_rows(int width, int height, const std::uint32_t* pixel) {
    // A filter-type byte, then red, green and blue of every pixel.
    const qsizetype row_bytes = 1 + 3 * qsizetype{width};
    QByteArray rows(row_bytes * height, Qt::Uninitialized);
    char* out = rows.data();
    for (int y = 0; y < height; ++y) {
        *out++ = 0;  // filter type None
        for (int x = 0; x < width; ++x, ++pixel) {
            *out++ = static_cast<char>((*pixel >> 16) & 0xFFu);
            *out++ = static_cast<char>((*pixel >> 8) & 0xFFu);
            *out++ = static_cast<char>(*pixel & 0xFFu);
        }
    }
    return rows;
}

QByteArray deflated(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    // With a buffer of compressBound's size, running out of memory is the only failure.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()),
                  compression_level) != Z_OK) {
        throw std::bad_alloc();
    }
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// Raw deflate (no zlib header or check value) of `size` bytes with the run-length strategy:
// a palette picture of the orbit diagram is mostly long runs of one colour down and across its
// columns, which it finds at a third of level 3's time, giving a smaller file. A piece that
// is not the last ends with a full flush: on a byte boundary, with no reference back into it,
// so that the next piece, deflated on its own, may follow it in one stream.
QByteArray deflated_piece(const char* data, std::size_t size, bool last) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL - 1, Z_RLE) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // Room for the worst case and the flush's few bytes, so that one call does all.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(size)) + 16),
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    if (status != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) {
        throw std::bad_alloc();
    }
    return out;
}

// The zlib stream of `data`, deflated in two halves at once on a large picture: the same bytes
// whatever the machine, since where the halves meet depends on the size alone.
QByteArray deflated_runs(const QByteArray& data) {
    const auto size = static_cast<std::size_t>(data.size());
    const std::size_t half = data.size() >= smallest_split ? size / 2 : size;
    QByteArray second_piece;
    std::exception_ptr second_failure;
    {
        std::jthread second;
        if (half < size) {
            second = std::jthread([&] {
                try {
                    second_piece = deflated_piece(data.constData() + half, size - half, true);
                } catch (...) {
                    second_failure = std::current_exception();
                }
            });
        }
        QByteArray first_piece = deflated_piece(data.constData(), half, half == size);
        second = {};  // joins
        if (second_failure) {
            std::rethrow_exception(second_failure);
        }
        // The header of a deflate stream with a 32 KiB window at the fastest level.
        QByteArray stream("\x78\x01", 2);
        stream += first_piece;
        stream += second_piece;
        const uLong check =
            adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.constData()),
                    static_cast<uInt>(data.size()));
        append_big_endian(stream, static_cast<quint32>(check));
        return stream;
    }
}

QByteArray rgb_png(int width, int height, const std::uint32_t* pixels) {
    QByteArray png(png_signature, png_signature_size);
    append_chunk(png, "IHDR", image_header(width, height, ColourType::rgb));
    append_chunk(png, "IDAT", deflated(unfiltered_rows(width, height, pixels)));
    append_chunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace

QByteArray png_bytes(int width, int height, const std::uint32_t* pixels) {
    const std::optional<IndexedPixels> indexed_pixels = indexed(width, height, pixels);
    if (!indexed_pixels) {
        return rgb_png(width, height, pixels);
    }
    QByteArray png(png_signature, png_signature_size);
    append_chunk(png, "IHDR", image_header(width, height, ColourType::palette));
    append_chunk(png, "PLTE", indexed_pixels->palette);
    append_chunk(png, "IDAT", deflated_runs(indexed_pixels->rows));
    append_chunk(png, "IEND", QByteArray());
    return png;
}

QByteArray png_bytes(const RasterSurface& picture) {
    return rgb_png(RasterSurface::width, RasterSurface::height, picture.data());
}

}  // namespace cobweb
