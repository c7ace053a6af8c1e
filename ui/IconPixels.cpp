/*
 * Converts premultiplied pixels to straight alpha one pixel at a time, using the two helpers
 * below.
 */
#include "ui/IconPixels.h"

#include <algorithm>

namespace corvane {

namespace {

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

std::uint32_t Straight(std::uint32_t channel, std::uint32_t alpha) {
  // For example channel 64 at alpha 128 gives 64 * 255 / 128 = 127; the cap keeps a channel larger
  // than its alpha within one byte.
  return std::min<std::uint32_t>(channel * 255u / alpha, 255u);
}

}  // namespace

void Unpremultiply(std::span<std::uint32_t> pixels) {
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = Channel(pixel, 24);
    // This also avoids dividing by zero in Straight.
    if (alpha == 0) {
      pixel = 0;
      continue;
    }
    pixel = alpha << 24 | Straight(Channel(pixel, 16), alpha) << 16 | Straight(Channel(pixel, 8), alpha) << 8 |
            Straight(Channel(pixel, 0), alpha);
  }
}

}  // namespace corvane
