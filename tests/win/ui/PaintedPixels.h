// A synthetic page with every widget kind, and helpers to read colours out of a page
// painted with Renderer::PaintToPixels at 96 DPI (one pixel per DIP).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Page.h"

namespace corvane::testing {

// Indices of the widgets of ShowcasePage.
enum Showcase : int {
  kMinimizeButton,
  kCloseButton,
  kMark,
  kPrimary,
  kPrimaryDisabled,
  kSecondary,
  kCard,
  kLongLine,
  kLink,
  kRoundButton,
  kInfoGlyph,
  kSpinner,
  kFileIcon,
  kRule,
  kBox,
  kPlain,
  kSolid,
  kArea,
  kShowcaseCount,
};

inline constexpr int kShowcaseWidth = 380;
inline constexpr int kShowcaseHeight = 300;

Page ShowcasePage(bool dark);

class PaintedPixels {
 public:
  PaintedPixels(std::vector<std::uint32_t> pixels, int width, int height)
      : pixels_(std::move(pixels)), width_(width), height_(height) {}

  bool Empty() const { return pixels_.empty(); }
  // 0xRRGGBB at (x, y); the pages are opaque, so premultiplying changes nothing.
  int At(int x, int y) const;
  // How many pixels of the rectangle differ from `color` by more than `tolerance` in any channel.
  int CountDiffering(int left, int top, int right, int bottom, int color, int tolerance) const;

 private:
  std::vector<std::uint32_t> pixels_;
  int width_;
  int height_;
};

// Whether two 0xRRGGBB colours differ by at most `tolerance` in every channel.
bool Near(int a, int b, int tolerance);
// `color` at `alpha` over `ground`, as Direct2D blends it.
int Blend(int color, float alpha, int ground);
std::string Hex(int color);

}  // namespace corvane::testing
