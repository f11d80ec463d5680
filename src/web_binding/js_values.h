#pragma once
// Core results as JavaScript values: bytes, pixels, lines and the error that stopped a
// command. The one place where C++ values become what the page holds.

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plot/palette_canvas.h"

namespace cobweb::web {

// A copy of the bytes as a Uint8Array: the page keeps it after the module's memory moves.
emscripten::val byte_array(const std::uint8_t* bytes, std::size_t size);
emscripten::val byte_array(const std::string& bytes);

// 0xAARRGGBB pixels (the core's colours) as RGBA bytes in a Uint8ClampedArray, ready for
// new ImageData(pixels, width, height): {width, height, pixels}.
emscripten::val rgba_picture(const std::uint32_t* pixels, int width, int height);
// Pixels that are colour numbers, shown through `palette` (0xAARRGGBB by number).
emscripten::val palette_picture(const std::uint8_t* pixels, int width, int height,
                                const std::uint32_t* palette);

emscripten::val string_array(const std::vector<std::string>& lines);
// A copy of the numbers as a Float64Array.
emscripten::val number_array(const std::vector<double>& numbers);

// A picture's area of pixels as the page reads it: {left, top, width, height}.
emscripten::val area_value(const PixelRect& area);

// A colour 0xAARRGGBB as CSS writes it, without its alpha: "#5a4632" for 0xFF5A4632.
std::string css_colour(std::uint32_t colour);

// What the error box shows for an error's message: the message with a full stop added unless
// it ends with one or another mark below "." ("Division durch Null" becomes
// "Division durch Null."), as the desktop's box writes it.
std::string error_box_text(const std::string& message);

// Runs `command`, which fills `result`; sets result.error to "" or to the message of what it
// threw, and result.errorBox to the text the desktop's error box shows for it. Nothing a
// command throws reaches JavaScript.
emscripten::val guarded(const std::function<void(emscripten::val& result)>& command);

}  // namespace cobweb::web
