#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/IconPixels.h"

namespace corvane {
namespace {

TEST(WidgetIconPixels, UnpremultiplyTable) {
  const struct {
    std::uint32_t premultiplied;
    std::uint32_t straight;
  } cases[] = {
      {0xFF0F766Eu, 0xFF0F766Eu},  // opaque stays
      {0x00000000u, 0x00000000u},  // transparent
      {0x00102030u, 0x00000000u},  // transparent with stray colour: cleared, no division by zero
      {0x80400000u, 0x807F0000u},  // half alpha: 0x40 * 255 / 0x80 = 127
      {0x80FF8000u, 0x80FFFF00u},  // channels above alpha are capped at 255
      {0x01010101u, 0x01FFFFFFu},
  };
  std::vector<std::uint32_t> pixels;
  for (const auto& c : cases) pixels.push_back(c.premultiplied);
  Unpremultiply(pixels);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(pixels[i], cases[i].straight) << i;
  }
}

}  // namespace
}  // namespace corvane
