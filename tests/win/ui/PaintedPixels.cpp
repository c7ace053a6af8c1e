/*
 * Builds a showcase page and reads back the pixels a page was painted into. ShowcasePage places a
 * caption, buttons in each style (one disabled), a card with text, a link, a round button, a
 * glyph, a spinner, a file icon, a rule and a box. Each is placed at fixed coordinates, with
 * colours from the light or dark palette. PaintedPixels::At returns a pixel's 0xRRGGBB value, or
 * -1 outside the image. CountDiffering compares each pixel of a rectangle with one colour through
 * Near, which allows a per-channel tolerance. Blend mixes a colour over a ground, and Hex formats
 * colours for readable test failures.
 */
#include "tests/win/ui/PaintedPixels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui/Palette.h"
#include "ui/WidgetAction.h"

namespace corvane::testing {

namespace {

int Channel(int color, int shift) { return (color >> shift) & 0xFF; }

}  // namespace

Page ShowcasePage(bool dark) {
  const Palette& palette = Palette::For(dark);
  Page page;
  page.dark = dark;
  page.height = kShowcaseHeight;

  Widget& minimize = AddWidget(page, kCaptionButtonWidget, {288, 0, 334, 40});
  minimize.glyph = u'\xE921';
  minimize.action = kMinimize;
  Widget& close = AddWidget(page, kCaptionButtonWidget, {334, 0, 380, 40});
  close.glyph = u'\xE8BB';
  close.action = kCloseWindow;
  AddWidget(page, kMarkWidget, {12, 8, 144, 32});

  Widget& primary = AddWidget(page, kButtonWidget, {12, 52, 112, 84});
  primary.buttonStyle = kPrimaryButton;
  primary.text = "Install";
  primary.bold = true;
  primary.action = kCardAction;
  Widget& disabled = AddWidget(page, kButtonWidget, {120, 52, 220, 84});
  disabled.buttonStyle = kPrimaryButton;
  disabled.text = "Update";
  disabled.action = kCardAction;
  disabled.param = 1;
  disabled.enabled = false;
  Widget& secondary = AddWidget(page, kButtonWidget, {228, 52, 328, 84});
  secondary.text = "Cancel";
  secondary.action = kCancelClose;

  AddCard(page, {12, 96, 368, 180}, palette.Color(kCardFill), palette.Color(kEdge));
  AddLineText(page, 24, 104, 100, "A single line of text that is much longer than its box", 13, false,
              palette.Color(kInk));
  Widget& link = AddWidget(page, kLinkWidget, {24, 130, 124, 147});
  link.text = "Support";
  link.fontSize = 12;
  link.singleLine = true;
  link.action = kContactSupport;
  Widget& round = AddWidget(page, kRoundButtonWidget, {130, 124, 162, 156});
  round.glyph = u'\xE774';
  round.fontSize = 16;
  round.textColor = palette.Color(kInk);
  round.action = kShowLanguageMenu;
  AddGlyph(page, 180, 130, 13, u'\xE946', 12, palette.Color(kAccent));
  AddWidget(page, kSpinnerWidget, {210, 128, 234, 152});
  Widget& icon = AddWidget(page, kFileIconWidget, {250, 124, 282, 156});
  // The icon points at a folder that does not exist.
  icon.iconPath = u"C:\\no such folder\\Illustrator.exe";

  AddRule(page, 0, 190, 380, palette.Color(kDivider));
  AddBox(page, {12, 200, 368, 240}, palette.Color(kInfoFill), 6);

  Widget& plain = AddWidget(page, kButtonWidget, {20, 250, 140, 278});
  plain.buttonStyle = kPlainButton;
  plain.text = "Check for updates";
  plain.fontSize = 12;
  plain.glyph = u'\xE72C';
  plain.textColor = palette.Color(kInk);
  plain.action = kCheckForUpdates;
  Widget& solid = AddWidget(page, kButtonWidget, {150, 250, 250, 282});
  solid.buttonStyle = kSolidButton;
  solid.text = "Done";
  solid.action = kDone;
  Widget& area = AddWidget(page, kButtonWidget, {260, 250, 360, 290});
  area.buttonStyle = kAreaButton;
  area.radius = 7;
  area.text = "not drawn";
  area.action = kToggleSelection;
  return page;
}

int PaintedPixels::At(int x, int y) const {
  // Returns -1 out of bounds, which Near never treats as matching, so CountDiffering counts pixels
  // outside the image as differing.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  // Rows are laid out one after another (y * width + x), computed in size_t. Masking drops the top
  // byte and keeps only the colour.
  return static_cast<int>(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(x)] &
                          0xFFFFFFu);
}

// The rectangle is half-open, covering right - left by bottom - top pixels. An empty or inverted
// rectangle counts 0.
int PaintedPixels::CountDiffering(int left, int top, int right, int bottom, int color, int tolerance) const {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!Near(At(x, y), color, tolerance)) ++count;
    }
  }
  return count;
}

bool Near(int a, int b, int tolerance) {
  // Negative values, such as At's -1 or a -1 ground, never match anything, not even each other.
  if (a < 0 || b < 0) return false;
  // Each of the three channels must be within the tolerance, inclusive. For example, 0x202020
  // against 0x404040 with a tolerance of 32 differs by exactly 32 per channel, so it is near.
  for (int shift : {0, 8, 16}) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  }
  return true;
}

// Each channel is color * alpha + ground * (1 - alpha), rounded. For example, 0xFFFFFF at 0.5 over
// 0x000000 gives 127.5, which rounds to 128, so the result is 0x808080.
int Blend(int color, float alpha, int ground) {
  int result = 0;
  for (int shift : {0, 8, 16}) {
    const float mixed = static_cast<float>(Channel(color, shift)) * alpha +
                        static_cast<float>(Channel(ground, shift)) * (1 - alpha);
    result |= static_cast<int>(std::lround(mixed)) << shift;
  }
  return result;
}

std::string Hex(int color) {
  char text[16];
  // Masking to 24 bits turns -1 into "#FFFFFF". 0xD6B4FD prints as "#D6B4FD".
  std::snprintf(text, sizeof(text), "#%06X", static_cast<unsigned>(color) & 0xFFFFFFu);
  return text;
}

}  // namespace corvane::testing
