#pragma once
// The plot's colours as 0xRRGGBB, and the window's background.

#include <cstdint>

namespace cobweb {

using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;    // plot background
inline constexpr Color clGreen = 0x008000;    // axes and ticks
inline constexpr Color clGray = 0x808080;     // the diagonal y = x
inline constexpr Color clRed = 0xFF0000;      // the curve
inline constexpr Color clWhite = 0xFFFFFF;    // the cobweb
inline constexpr Color clAqua = 0x00FFFF;     // an iterate curve f^K over the graph
inline constexpr Color clBtnFace = 0xF0F0F0;  // the window's background

}  // namespace cobweb
