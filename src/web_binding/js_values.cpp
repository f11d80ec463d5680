/*
 * Copies C++ data into JavaScript values and turns exceptions into result fields. Typed arrays are
 * allocated on the JavaScript side and filled from a temporary view of the module's memory, so
 * what the page receives does not depend on the C++ buffers afterwards. Both picture functions
 * expand their pixels to RGBA bytes and share one packing step.
 */
#include "web_binding/js_values.h"

#include <exception>

#include "numeric/verbatim_texts.h"

namespace cobweb::web {

using emscripten::val;

val byte_array(const std::uint8_t* bytes, std::size_t size) {
    val array = val::global("Uint8Array").new_(size);
    // The view points straight into the module's memory and goes stale when that memory grows or
    // the buffer is freed. Calling set at once copies the bytes out; returning the view itself
    // would leave the page with dangling data.
    array.call<void>("set", val(emscripten::typed_memory_view(size, bytes)));
    return array;
}

val number_array(const std::vector<double>& numbers) {
    val array = val::global("Float64Array").new_(numbers.size());
    array.call<void>("set", val(emscripten::typed_memory_view(numbers.size(), numbers.data())));
    return array;
}

val byte_array(const std::string& bytes) {
    return byte_array(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

namespace {

// Takes the low three bytes as red, green and blue and makes the pixel opaque, ignoring the high
// byte: 0x0072B2 gives 0, 114, 178, 255.
void put_rgba(std::uint8_t* out, std::uint32_t colour) {
    out[0] = static_cast<std::uint8_t>(colour >> 16);
    out[1] = static_cast<std::uint8_t>(colour >> 8);
    out[2] = static_cast<std::uint8_t>(colour);
    out[3] = 255;
}

val picture_of(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // ImageData on a canvas takes its pixels as a Uint8ClampedArray, not as a Uint8Array.
    val array = val::global("Uint8ClampedArray").new_(rgba.size());
    array.call<void>("set", val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    val picture = val::object();
    picture.set("width", width);
    picture.set("height", height);
    picture.set("pixels", array);
    return picture;
}

}  // namespace

val rgba_picture(const std::uint32_t* pixels, int width, int height) {
    // Each side is widened before multiplying, so the product is not computed in int, where
    // overflow is undefined.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        put_rgba(&rgba[i * 4], pixels[i]);
    }
    return picture_of(rgba, width, height);
}

// Each pixel is a byte used directly as an index, so the palette must reach the highest number in
// the picture; 256 entries cover every byte.
val palette_picture(const std::uint8_t* pixels, int width, int height,
                    const std::uint32_t* palette) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        put_rgba(&rgba[i * 4], palette[pixels[i]]);
    }
    return picture_of(rgba, width, height);
}

val string_array(const std::vector<std::string>& lines) {
    val array = val::array();
    for (const std::string& line : lines) {
        array.call<void>("push", val(line));
    }
    return array;
}

// Adds a full stop when the last character sorts above one, as letters and digits do: "No such
// rate" gains it, while a text ending in "." or ")" stays as it is. Empty text stays empty, as it
// stands for no error.
std::string error_box_text(const std::string& message) {
    if (message.empty()) {
        return message;
    }
    // A byte above 0x7F is part of a character beyond ASCII, which is above ".".
    if (static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

// Both error fields are set on every normal return and are empty on success. Fields that the
// command set before it threw remain on the object, so a caller must look at error before using
// the rest.
val guarded(const std::function<void(val& result)>& command) {
    val result = val::object();
    std::string error;
    try {
        command(result);
    } catch (const std::exception& thrown) {
        error = thrown.what();
    } catch (...) {
        error = verbatim::unknown_error;
    }
    result.set("error", error);
    result.set("errorBox", error_box_text(error));
    return result;
}

emscripten::val area_value(const PixelRect& area) {
    emscripten::val value = emscripten::val::object();
    value.set("left", area.left);
    value.set("top", area.top);
    value.set("width", area.width);
    value.set("height", area.height);
    return value;
}

std::string css_colour(std::uint32_t colour) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Writes six hex digits from bit 23 down, so a high alpha byte is left out: 0xFF0072B2 gives
    // "#0072b2".
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += digits[(colour >> shift) & 0xFU];
    }
    return text;
}

}  // namespace cobweb::web
