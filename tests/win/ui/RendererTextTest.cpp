// Text measuring and the font choice. The test prefix maps "Segoe UI" onto DejaVu Sans
// and has no icon font.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ui/RendererWin.h"

namespace corvane {
namespace {

// Unlike the paint suite, each test gets a fresh renderer and its own COM initialisation.
class RendererText : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    renderer_ = std::make_unique<Renderer>();
  }
  void TearDown() override {
    renderer_.reset();
    CoUninitialize();
  }
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererText, FontsAreChosenFromTheNamedFamilies) {
  const std::wstring text = renderer_->TextFont();
  // Either family is accepted, so the test passes whether or not the newer font is installed.
  EXPECT_TRUE(text == L"Segoe UI Variable Text" || text == L"Segoe UI");
  const std::wstring icon = renderer_->IconFont();
  EXPECT_TRUE(icon == L"Segoe Fluent Icons" || icon == L"Segoe MDL2 Assets");
}

TEST_F(RendererText, WidthsAreWholeDipsAndGrowWithTheText) {
  const float install = renderer_->MeasureTextWidth("Install", 13, false, FontFamily::Text);
  EXPECT_GT(install, 0);
  // Widths are rounded up to whole DIPs, so a width equals its own ceiling.
  EXPECT_EQ(install, std::ceil(install));
  // The bold width only has to reach one DIP less than the regular width, which leaves room for
  // rounding.
  EXPECT_GT(renderer_->MeasureTextWidth("Install", 13, true, FontFamily::Text), install - 1);
  EXPECT_GT(renderer_->MeasureTextWidth("Install in all", 13, false, FontFamily::Text), install);
  // Doubling the size must more than grow the width by half, which allows for hinting that is not
  // linear.
  EXPECT_GT(renderer_->MeasureTextWidth("Install", 26, false, FontFamily::Text), install * 1.5f);
  // Trailing blanks count.
  EXPECT_GT(renderer_->MeasureTextWidth("Install   ", 13, false, FontFamily::Text), install);
  EXPECT_EQ(renderer_->MeasureTextWidth("", 13, false, FontFamily::Text), 0);
  // UTF-8 is measured as text, not as bytes.
  EXPECT_GT(renderer_->MeasureTextWidth("Schließen", 13, false, FontFamily::Text), 0);
}

TEST_F(RendererText, HeightsWrapAndAnEmptyTextIsOneLine) {
  // One line of 13-DIP text is taller than the font size but shorter than two lines.
  const float line = renderer_->MeasureTextHeight("Illustrator", 13, false, 300);
  EXPECT_GT(line, 13);
  EXPECT_LT(line, 13 * 2);
  EXPECT_EQ(line, std::ceil(line));
  EXPECT_EQ(renderer_->MeasureTextHeight("", 13, false, 300), line);
  // An empty text still takes one full line, even with a width of 0.
  EXPECT_EQ(renderer_->MeasureTextHeight("", 13, false, 0), line);
  const std::string sentence = "No Adobe Illustrator was found on this computer.";
  EXPECT_EQ(renderer_->MeasureTextHeight(sentence, 13, false, 1000), line);
  // The sentence must take at least two lines at 120 DIPs; the 1 DIP of slack allows for rounding.
  EXPECT_GE(renderer_->MeasureTextHeight(sentence, 13, false, 120), 2 * line - 1);
  // A width of 0 wraps at 1 DIP rather than failing.
  EXPECT_GT(renderer_->MeasureTextHeight("a b", 13, false, 0), line);
}

TEST_F(RendererText, SizesThatMakeNoFormatFallBack) {
  // A font size of 0 makes no text format, and the measurements fall back to 0.
  EXPECT_EQ(renderer_->MeasureTextWidth("Install", 0, false, FontFamily::Text), 0);
  EXPECT_FLOAT_EQ(renderer_->MeasureTextHeight("Install", 0, false, 100), 0);
}

}  // namespace
}  // namespace corvane
