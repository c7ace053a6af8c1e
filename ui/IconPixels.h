// Pixel conversion for the window icons: Direct2D draws premultiplied BGRA, icons
// want straight alpha. Portable and pure.
#pragma once

#include <cstdint>
#include <span>

namespace corvane {

// Turns premultiplied 0xAARRGGBB pixels into straight alpha in place: each colour
// channel times 255 divided by alpha, capped at 255; fully transparent pixels become 0.
void Unpremultiply(std::span<std::uint32_t> pixels);

}  // namespace corvane
