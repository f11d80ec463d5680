#include "output/png_file.h"

#include <zlib.h>

#include <exception>
#include <new>
#include <thread>
#include <vector>

namespace cobweb {
namespace {

// Deflate's level 3 for the cobweb's RGB picture: for its few colours as fast as level 1 and a
// fifth smaller.
constexpr int compression_level = 3;

// Palette pictures with at least this many bytes of rows are deflated in two halves at once; where
// the halves meet depends on the size alone, so the bytes do not depend on the machine.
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

// Raw deflate (no zlib header or check value) of `row_count` rows of a palette picture from
// `first_row` on, each row its filter-type byte (0, none) and its pixels, fed to deflate as they
// lie in the picture. The run-length strategy: a picture of the orbit diagram is mostly long
// runs of one colour down and across its columns, which it finds at a third of level 3's time,
// giving a smaller file. A piece that is not the last ends with a full flush: on a byte
// boundary, with no reference back into it, so that the next piece, deflated on its own, may
// follow it in one stream. `check` gets the Adler-32 of the rows as fed.
QByteArray deflated_rows(const std::uint8_t* pixels, int width, int first_row, int row_count,
                         bool last, uLong& check) {
    z_stream stream{};
    // Runs look back one byte alone, so the smallest window serves, and a small memory level
    // costs a hundredth in size: the state's memory is a tenth, which on a fresh process is
    // time (each new page is a fault).
    constexpr int smallest_window_bits = 9;
    constexpr int memory_level = 6;
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -smallest_window_bits, memory_level,
                     Z_RLE) != Z_OK) {
        throw std::bad_alloc();
    }
    const auto row_bytes = static_cast<std::size_t>(width);
    const std::size_t size = (1 + row_bytes) * static_cast<std::size_t>(row_count);
    // Room for the worst case and the flush's few bytes, so that the output never runs short.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(size)) + 16),
                   Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    check = adler32(0, nullptr, 0);
    bool fed_all = true;
    const auto feed = [&](const Bytef* data, std::size_t length, int flush) {
        stream.next_in = const_cast<Bytef*>(data);
        stream.avail_in = static_cast<uInt>(length);
        check = adler32(check, data, static_cast<uInt>(length));
        const int status = deflate(&stream, flush);
        const int expected = flush == Z_FINISH ? Z_STREAM_END : Z_OK;
        fed_all = fed_all && status == expected && stream.avail_in == 0;
    };
    static constexpr Bytef filter_none = 0;
    for (int row = 0; row < row_count; ++row) {
        const bool final_row = row + 1 == row_count;
        feed(&filter_none, 1, Z_NO_FLUSH);
        feed(pixels + static_cast<std::size_t>(first_row + row) * row_bytes, row_bytes,
             !final_row ? Z_NO_FLUSH : (last ? Z_FINISH : Z_FULL_FLUSH));
    }
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    // With room for the worst case, running out of memory is the only failure.
    if (!fed_all) {
        throw std::bad_alloc();
    }
    return out;
}

// The zlib stream of a palette picture's rows, deflated in two halves at once on a large
// picture: the same bytes whatever the machine, since where the halves meet depends on the
// size alone.
QByteArray deflated_picture(int width, int height, const std::uint8_t* pixels) {
    const qsizetype row_bytes = 1 + qsizetype{width};
    const int split_row = row_bytes * height >= smallest_split ? height / 2 : height;
    QByteArray second_piece;
    uLong second_check = 0;
    std::exception_ptr second_failure;
    std::jthread second;
    if (split_row < height) {
        second = std::jthread([&] {
            try {
                second_piece =
                    deflated_rows(pixels, width, split_row, height - split_row, true, second_check);
            } catch (...) {
                second_failure = std::current_exception();
            }
        });
    }
    uLong check = 0;
    QByteArray first_piece = deflated_rows(pixels, width, 0, split_row, split_row == height, check);
    second = {};  // joins
    if (second_failure) {
        std::rethrow_exception(second_failure);
    }
    if (split_row < height) {
        check = adler32_combine(check, second_check,
                                static_cast<z_off_t>(row_bytes * (height - split_row)));
    }
    // The header of a deflate stream at the fastest level; its 32 KiB window is a bound the
    // pieces stay well within.
    QByteArray stream("\x78\x01", 2);
    stream.reserve(2 + first_piece.size() + second_piece.size() + 4);
    stream += first_piece;
    stream += second_piece;
    append_big_endian(stream, static_cast<quint32>(check));
    return stream;
}

// A tEXt chunk's data: the keyword, a zero byte, the text, both Latin-1.
QByteArray text_data(const PictureText& text) {
    QByteArray data = QByteArray::fromStdString(text.keyword);
    data += '\0';
    data += QByteArray::fromStdString(text.text);
    return data;
}

// The file: signature, header, the palette when there is one, the texts, the deflated rows,
// the end; put together in one buffer of its final size.
QByteArray png_file(int width, int height, ColourType colour_type, const QByteArray& palette,
                    const PictureTexts& texts, const QByteArray& deflated_rows) {
    QByteArray png(png_signature, png_signature_size);
    std::vector<QByteArray> text_chunks;
    qsizetype text_size = 0;
    for (const PictureText& text : texts) {
        text_chunks.push_back(text_data(text));
        text_size += 12 + text_chunks.back().size();
    }
    // Four chunks of 12 bytes around their data, and the header's 13.
    png.reserve(png_signature_size + 4 * 12 + 13 + palette.size() + text_size +
                deflated_rows.size());
    append_chunk(png, "IHDR", image_header(width, height, colour_type));
    if (!palette.isEmpty()) {
        append_chunk(png, "PLTE", palette);
    }
    for (const QByteArray& chunk : text_chunks) {
        append_chunk(png, "tEXt", chunk);
    }
    append_chunk(png, "IDAT", deflated_rows);
    append_chunk(png, "IEND", QByteArray());
    return png;
}

QByteArray rgb_png(int width, int height, const std::uint32_t* pixels, const PictureTexts& texts) {
    return png_file(width, height, ColourType::rgb, QByteArray(), texts,
                    deflated(unfiltered_rows(width, height, pixels)));
}

}  // namespace

QByteArray png_bytes(int width, int height, const std::uint8_t* pixels,
                     std::span<const std::uint32_t> palette, const PictureTexts& texts) {
    QByteArray colours;
    colours.reserve(3 * static_cast<qsizetype>(palette.size()));
    for (const std::uint32_t colour : palette) {
        for (const int shift : {16, 8, 0}) {
            colours += static_cast<char>((colour >> shift) & 0xFFu);
        }
    }
    return png_file(width, height, ColourType::palette, colours, texts,
                    deflated_picture(width, height, pixels));
}

QByteArray png_bytes(const RasterSurface& picture, const PictureTexts& texts) {
    return rgb_png(RasterSurface::width, RasterSurface::height, picture.data(), texts);
}

}  // namespace cobweb
