#include "output/png_file.h"

#include <zlib.h>

#include <new>

namespace cobweb {
namespace {

// Deflate's level 3: for these few-coloured pictures as fast as level 1 and a fifth smaller.
constexpr int compression_level = 3;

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

QByteArray image_header(int width, int height) {
    QByteArray header;
    append_big_endian(header, static_cast<quint32>(width));
    append_big_endian(header, static_cast<quint32>(height));
    // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    header.append("\x08\x02\x00\x00\x00", 5);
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

}  // namespace

QByteArray png_bytes(int width, int height, const std::uint32_t* pixels) {
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    append_chunk(png, "IHDR", image_header(width, height));
    append_chunk(png, "IDAT", deflated(unfiltered_rows(width, height, pixels)));
    append_chunk(png, "IEND", QByteArray());
    return png;
}

QByteArray png_bytes(const RasterSurface& picture) {
    return png_bytes(RasterSurface::width, RasterSurface::height, picture.data());
}

}  // namespace cobweb
