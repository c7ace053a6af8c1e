// What the renderer paints, read back from Renderer::PaintToPixels at 96 DPI: colours of
// every widget kind in its states, clipping, glyph stand-ins, focus ring, spinner, mark.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/win/ui/PaintedPixels.h"
#include "ui/Palette.h"
#include "ui/RendererWin.h"
#include "ui/VectorGlyphsWin.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using testing::Blend;
using testing::Hex;
using testing::kShowcaseHeight;
using testing::kShowcaseWidth;
using testing::Near;
using testing::PaintedPixels;
using testing::ShowcasePage;

// A mark whose whole square is one colour, so a pixel tells whether SVG was drawn.
constexpr char kSquareMark[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect x="0" y="0" width="64" height="64" fill="#0F766E"/></svg>)";

// One renderer for the whole suite: its first paint (the Direct2D device) is what costs time under Wine.
class RendererPaint : public ::testing::Test {
 protected:
  // Runs once for the whole suite; the square mark goes into the second and fourth image slots,
  // which MarkOrItsFallback relies on.
  static void SetUpTestSuite() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    renderer_ = new Renderer();
    renderer_->SetImages("", kSquareMark, "", kSquareMark);
  }

  // Undoes the setup in reverse order, so the renderer is deleted while COM is still initialised.
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
    CoUninitialize();
  }

  // An index of -1 means no widget is hovered, pressed or focused; the DPI of 96 makes one pixel
  // one DIP, so page coordinates can be used directly as pixel coordinates.
  static PaintedPixels Paint(const Page& page, int hovered = -1, int pressed = -1, int focused = -1, float phase = 0,
                             int width = kShowcaseWidth, int height = kShowcaseHeight) {
    return PaintedPixels(renderer_->PaintToPixels(96, width, height, page, hovered, pressed, focused, phase), width,
                         height);
  }

  // Shared by every test of the suite; it is only valid between SetUpTestSuite and
  // TearDownTestSuite.
  static Renderer* renderer_;
};

Renderer* RendererPaint::renderer_ = nullptr;

// Uses EXPECT, not ASSERT, so one run reports every wrong sample, with both colours in hex.
void ExpectColor(const PaintedPixels& pixels, int x, int y, int expected, int tolerance, const std::string& what) {
  const int actual = pixels.At(x, y);
  EXPECT_TRUE(Near(actual, expected, tolerance))
      << what << " at (" << x << ", " << y << "): " << Hex(actual) << " instead of " << Hex(expected);
}

TEST_F(RendererPaint, FillsAndEdgesInBothThemes) {
  for (bool dark : {false, true}) {
    const Palette& palette = Palette::For(dark);
    const PaintedPixels pixels = Paint(ShowcasePage(dark));
    ASSERT_FALSE(pixels.Empty());
    const std::string theme = dark ? "dark " : "light ";
    // Each sample point lies well inside a region of a single fill, away from text and antialiased
    // edges.
    const struct {
      const char* what;
      int x, y;
      int color;
    } samples[] = {
        {"ground", 200, 20, palette.Color(kGround)},
        {"idle close button", 340, 4, palette.Color(kGround)},
        {"idle minimise button", 292, 4, palette.Color(kGround)},
        {"primary button", 20, 68, palette.Color(kAccent)},
        {"disabled primary button", 128, 68, palette.Color(kDisabledFill)},
        {"secondary button", 236, 68, palette.Color(kSecondaryFill)},
        {"secondary border", 278, 52, palette.Color(kSecondaryBorder)},
        {"card", 300, 170, palette.Color(kCardFill)},
        {"card border", 200, 96, palette.Color(kEdge)},
        {"rule", 5, 190, palette.Color(kDivider)},
        {"box", 300, 230, palette.Color(kInfoFill)},
        {"solid button", 158, 266, palette.Color(kInk)},
        {"idle area button", 265, 270, palette.Color(kGround)},
        {"idle round button", 134, 140, palette.Color(kCardFill)},
    };
    // A tolerance of 2 per channel absorbs rounding in blending and colour conversion.
    for (const auto& s : samples) ExpectColor(pixels, s.x, s.y, s.color, 2, theme + s.what);
  }
}

TEST_F(RendererPaint, HoverAndPressChangeOnlyEnabledWidgets) {
  for (bool dark : {false, true}) {
    const Palette& palette = Palette::For(dark);
    const int ground = palette.Color(kGround);
    const int card = palette.Color(kCardFill);
    const int tint = palette.Color(kTint);
    const Page page = ShowcasePage(dark);
    // When `pressed` is set, the hovered widget is also the pressed one, as with a real press
    // under the pointer.
    const struct {
      const char* what;
      int hovered;
      bool pressed;
      int x, y;
      int color;
    } cases[] = {
        {"hovered close button", testing::kCloseButton, false, 338, 4, 0xC42B1C},
        {"pressed close button", testing::kCloseButton, true, 338, 4, Blend(0xC42B1C, 0.85f, ground)},
        {"hovered minimise button", testing::kMinimizeButton, false, 292, 4,
         Blend(tint, palette.Alpha(kHoverAlpha), ground)},
        {"hovered primary button", testing::kPrimary, false, 20, 68, palette.Color(kAccentHovered)},
        {"pressed primary button", testing::kPrimary, true, 20, 68, palette.Color(kAccentPressed)},
        {"hovered disabled primary button", testing::kPrimaryDisabled, false, 128, 68, palette.Color(kDisabledFill)},
        {"pressed disabled primary button", testing::kPrimaryDisabled, true, 128, 68, palette.Color(kDisabledFill)},
        {"hovered secondary button", testing::kSecondary, false, 236, 68, palette.Color(kSecondaryFillHovered)},
        {"hovered area button", testing::kArea, false, 265, 270, Blend(tint, palette.Alpha(kHoverAlpha), ground)},
        {"pressed area button", testing::kArea, true, 265, 270, Blend(tint, palette.Alpha(kPressedAlpha), ground)},
        {"hovered round button", testing::kRoundButton, false, 134, 140,
         Blend(tint, palette.Alpha(kHoverAlpha), card)},
    };
    for (const auto& c : cases) {
      // For example, the "pressed close button" case paints with hovered = pressed = kCloseButton,
      // while the hover-only cases pass -1 as pressed.
      const PaintedPixels pixels = Paint(page, c.hovered, c.pressed ? c.hovered : -1);
      ExpectColor(pixels, c.x, c.y, c.color, 2, std::string(dark ? "dark " : "light ") + c.what);
    }
  }
}

TEST_F(RendererPaint, CloseButtonGlyphTurnsWhiteOnRed) {
  const Page page = ShowcasePage(false);
  const PaintedPixels idle = Paint(page);
  const PaintedPixels hovered = Paint(page, testing::kCloseButton);
  const int ground = Palette::For(false).Color(kGround);
  // The glyph (an X, from the icon font or its stand-in) marks the middle of the button.
  EXPECT_GT(idle.CountDiffering(350, 12, 364, 28, ground, 40), 0);
  EXPECT_GT(hovered.CountDiffering(350, 12, 364, 28, 0xC42B1C, 40), 0);
  // Counts pixels within 60 of white per channel in the same glyph area, to show that the X is
  // drawn light on the red hover fill.
  int whitish = 0;
  for (int y = 12; y < 28; ++y) {
    for (int x = 350; x < 364; ++x) whitish += Near(hovered.At(x, y), 0xFFFFFF, 60) ? 1 : 0;
  }
  EXPECT_GT(whitish, 0);
}

TEST_F(RendererPaint, SingleLineTextStaysInsideItsBox) {
  const int card = Palette::For(false).Color(kCardFill);
  const PaintedPixels pixels = Paint(ShowcasePage(false));
  // The text is drawn in its box (24..124 x 104..122) ...
  EXPECT_GT(pixels.CountDiffering(24, 104, 124, 122, card, 30), 20);
  // ... and nothing of it lands to the right of the box or above and below it.
  EXPECT_EQ(pixels.CountDiffering(124, 100, 360, 123, card, 0), 0);
  EXPECT_EQ(pixels.CountDiffering(24, 100, 124, 104, card, 0), 0);
}

TEST_F(RendererPaint, LinkUnderlineOnlyWhileHovered) {
  const int card = Palette::For(false).Color(kCardFill);
  const Page page = ShowcasePage(false);
  // Right of "Support" but inside the link: only the underline (at 130 + 1.2 x 12) can be there.
  const PaintedPixels idle = Paint(page);
  const PaintedPixels hovered = Paint(page, testing::kLink);
  // The strip from 143 to 147 holds the underline row; while idle it must be pure card colour.
  EXPECT_EQ(idle.CountDiffering(118, 143, 124, 147, card, 0), 0);
  EXPECT_GT(hovered.CountDiffering(118, 143, 124, 147, card, 20), 0);
  // The rows above the strip stay clean while hovered, so what appeared in the strip is the
  // underline and not the text itself.
  EXPECT_EQ(hovered.CountDiffering(118, 130, 124, 143, card, 0), 0);
}

TEST_F(RendererPaint, FocusRingAroundFocusedActionableWidgetsOnly) {
  const Palette& palette = Palette::For(false);
  const Page page = ShowcasePage(false);
  // The primary button spans 12..112 x 52..84; its ring runs 2 DIPs wide on 10..114 x 50..86.
  ExpectColor(Paint(page, -1, -1, testing::kPrimary), 60, 49, palette.Color(kInk), 2, "focus ring");
  ExpectColor(Paint(page), 60, 49, palette.Color(kGround), 2, "no focus");
  // The card has no action: no ring over its top edge even when focused.
  ExpectColor(Paint(page, -1, -1, testing::kCard), 200, 93, palette.Color(kGround), 0, "card focused");
  // A focus index past the last widget draws no ring and does not stop painting.
  ExpectColor(Paint(page, -1, -1, 1000), 200, 20, palette.Color(kGround), 0, "focus out of range");
}

TEST_F(RendererPaint, SpinnerArcTurnsWithThePhase) {
  const Palette& palette = Palette::For(false);
  const Page page = ShowcasePage(false);
  // Centre (222, 140), radius 10.4: at phase 0 the arc covers the lower right, at 0.5 the upper left.
  const PaintedPixels start = Paint(page, -1, -1, -1, 0);
  const PaintedPixels half = Paint(page, -1, -1, -1, 0.5f);
  // The arc's antialiased edge gets the wider tolerance of 40; the track point at phase 0 lies in
  // a flatter part and allows only 12.
  ExpectColor(start, 228, 147, palette.Color(kAccent), 40, "arc at phase 0");
  ExpectColor(start, 211, 139, palette.Color(kSpinnerTrack), 12, "track at phase 0");
  ExpectColor(half, 215, 132, palette.Color(kAccent), 40, "arc at phase 0.5");
  // The same point that showed the arc at phase 0 shows the track at phase 0.5, so the arc moved
  // instead of growing.
  ExpectColor(half, 228, 147, palette.Color(kSpinnerTrack), 40, "track at phase 0.5");
}

TEST_F(RendererPaint, MissingFileShowsTheStockIcon) {
  const PaintedPixels pixels = Paint(ShowcasePage(false));
  // More than 50 of the 32 × 32 pixels must differ clearly from the card, which an empty icon slot
  // would not give.
  EXPECT_GT(pixels.CountDiffering(250, 124, 282, 156, Palette::For(false).Color(kCardFill), 30), 50);
}

TEST_F(RendererPaint, MarkOrItsFallback) {
  const int ground = Palette::For(false).Color(kGround);
  HICON big = nullptr;
  HICON small = nullptr;
  // Whether the renderer can turn the mark into icons is used here as a probe for SVG support; the
  // icons themselves are not needed, so any that were made are destroyed.
  const bool svg = renderer_->MakeWindowIcons(nullptr, 96, big, small);
  if (big != nullptr) DestroyIcon(big);
  if (small != nullptr) DestroyIcon(small);
  const PaintedPixels pixels = Paint(ShowcasePage(false));
  // The mark widget spans 12..144 x 8..32: a 24-DIP square, then the name 8 DIPs on.
  if (svg) {
    ExpectColor(pixels, 24, 20, 0x0F766E, 2, "mark square");
  } else {
    EXPECT_GT(pixels.CountDiffering(12, 8, 24, 32, ground, 40), 0) << "the name starts at the left edge";
  }
  // The name is painted in its blue-violet gradient.
  int bluish = 0;
  for (int y = 8; y < 32; ++y) {
    for (int x = 12; x < 144; ++x) {
      const int color = pixels.At(x, y);
      // A pixel counts as bluish when its blue channel exceeds its red by more than 80: for
      // 0x4060E0, blue 224 is more than red 64 + 80 = 144.
      bluish += (color & 0xFF) > ((color >> 16) & 0xFF) + 80 ? 1 : 0;
    }
  }
  EXPECT_GT(bluish, 10);
}

TEST_F(RendererPaint, EveryPageGlyphDrawsSomething) {
  // With neither icon font (as under Wine) these come from the vector stand-ins.
  const int ground = Palette::For(false).Color(kGround);
  for (char16_t glyph : VectorGlyphs()) {
    for (float size : {10.0f, 16.0f}) {
      Page page;
      // Each glyph gets a page of its own, with a box that the checked region 8..40 matches.
      AddGlyph(page, 8, 8, 32, glyph, size, Palette::For(false).Color(kInk));
      const PaintedPixels pixels = Paint(page, -1, -1, -1, 0, 48, 48);
      ASSERT_FALSE(pixels.Empty());
      EXPECT_GT(pixels.CountDiffering(8, 8, 40, 40, ground, 40), 3)
          << "U+" << std::hex << static_cast<int>(glyph) << " at " << size;
      // The strip above the box must stay exactly ground, so no glyph draws outside its box.
      EXPECT_EQ(pixels.CountDiffering(0, 0, 48, 8, ground, 0), 0) << "U+" << std::hex << static_cast<int>(glyph);
    }
  }
}

TEST_F(RendererPaint, SizesAreDipsAtTheGivenDpi) {
  // At 150 % a 32-DIP round button covers 48 pixels.
  const Palette& palette = Palette::For(false);
  Page page;
  // A lone round button in a 32-DIP square at the page origin.
  Widget& round = AddWidget(page, kRoundButtonWidget, {0, 0, 32, 32});
  // The button is given an action, and index 0 (this button) is passed as hovered, so it draws the
  // hover tint that the pixels below expect.
  round.action = kShowLanguageMenu;
  const PaintedPixels pixels(renderer_->PaintToPixels(144, 60, 60, page, 0, -1, -1, 0), 60, 60);
  const int tinted = Blend(palette.Color(kTint), palette.Alpha(kHoverAlpha), palette.Color(kGround));
  // At 144 DPI the scale is 1.5, so the button covers pixels 0..48; x = 2 and x = 45 lie just
  // inside it.
  ExpectColor(pixels, 2, 24, tinted, 2, "left edge");
  ExpectColor(pixels, 45, 24, tinted, 2, "right edge");
  // Pixel 49 is just past 48, so it must be exactly ground.
  ExpectColor(pixels, 49, 24, palette.Color(kGround), 0, "outside");
  ExpectColor(pixels, 24, 49, palette.Color(kGround), 0, "below");
}

TEST_F(RendererPaint, EmptyPageIsJustTheGround) {
  Page page;
  page.dark = true;
  // A page with no widgets, where indices of 3 point at nothing; the whole 40 × 30 area must be
  // exactly the dark ground.
  const PaintedPixels pixels = Paint(page, 3, 3, 3, 0, 40, 30);
  EXPECT_EQ(pixels.CountDiffering(0, 0, 40, 30, Palette::For(true).Color(kGround), 0), 0);
}

}  // namespace
}  // namespace corvane
