// Every page in German, French, Japanese and Ukrainian, laid out and drawn with the
// window's DirectWrite and Direct2D and saved as PNG images beside the other page
// images (page-shots\<language>\<page>.png under the test's working folder), for people
// to look at. Each text of each image must have been drawn: a language whose script
// the fonts cannot show leaves its text boxes blank.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/TextConversionWin.h"
#include "tests/common/EveryPageViews.h"
#include "tests/unit/i18n/LanguageGuard.h"
#include "tests/win/ui/PaintedPixels.h"
#include "tests/win/ui/PngFile.h"
#include "tests/win/ui/RendererFixture.h"
#include "ui/PageLayout.h"
#include "ui/RendererWin.h"

namespace corvane {
namespace {

constexpr const char* kLanguages[] = {"de", "fr", "ja", "uk"};
constexpr int kPageWidth = 380;
// A drawn text differs from the ground under it by more than this in some channel…
constexpr int kInkTolerance = 32;
// …in at least this many pixels (one small letter has more).
constexpr int kLeastInk = 4;

// "main 0 cards, folder without Illustrator" -> "main-0-cards-folder-without-illustrator".
std::string FileNameOf(const std::string& pageName) {
  std::string name;
  for (const char c : pageName) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name;
}

// The colour most pixels of the rectangle have: the ground the text is drawn on.
int GroundOf(const testing::PaintedPixels& pixels, int left, int top, int right, int bottom) {
  std::map<int, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ++counts[pixels.At(x, y)];
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? -1 : most->first;
}

// The texts of the page (in the text font) whose boxes show no ink.
std::vector<std::string> BlankTexts(const Page& page, const testing::PaintedPixels& pixels, int height) {
  std::vector<std::string> blank;
  for (const Widget& widget : page.widgets) {
    if (widget.kind != kTextWidget || widget.fontFamily != FontFamily::Text) continue;
    if (widget.text.find_first_not_of(' ') == std::string::npos) continue;
    const int left = std::max(0, static_cast<int>(widget.rect.left));
    const int top = std::max(0, static_cast<int>(widget.rect.top));
    const int right = std::min(kPageWidth, static_cast<int>(widget.rect.right + 0.999f));
    const int bottom = std::min(height, static_cast<int>(widget.rect.bottom + 0.999f));
    if (right <= left || bottom <= top) continue;
    const int ground = GroundOf(pixels, left, top, right, bottom);
    if (pixels.CountDiffering(left, top, right, bottom, ground, kInkTolerance) < kLeastInk) {
      blank.push_back(widget.text);
    }
  }
  return blank;
}

class PageShotsInLanguages : public testing::RendererTest {};

TEST_F(PageShotsInLanguages, EveryPageIsSavedWithItsTextsDrawn) {
  std::printf("text font: %s\n", WideToUtf8(renderer_->TextFont()).c_str());
  for (const char* language : kLanguages) {
    testing::LanguageGuard guard(language);
    const std::wstring folder = L"page-shots\\" + Utf8ToWide(language);
    CreateDirectoryW(folder.c_str(), nullptr);
    int saved = 0;
    for (const testing::NamedView& named : testing::EveryPageView()) {
      const Page page = LayoutPage({named.view, false, 0, 0}, *renderer_);
      const int height = static_cast<int>(page.height + 0.999f);
      std::vector<std::uint32_t> drawn = renderer_->PaintToPixels(96, kPageWidth, height, page, -1, -1, -1, 0);
      ASSERT_FALSE(drawn.empty()) << language << ", " << named.name;
      const std::wstring file = folder + L"\\" + Utf8ToWide(FileNameOf(named.name)) + L".png";
      EXPECT_TRUE(testing::SavePng(file, drawn, kPageWidth, height)) << language << ", " << named.name;
      const testing::PaintedPixels pixels(std::move(drawn), kPageWidth, height);
      saved += 1;
      for (const std::string& text : BlankTexts(page, pixels, height)) {
        ADD_FAILURE() << language << ", " << named.name << ": nothing drawn for \"" << text << "\"";
      }
    }
    wchar_t full[MAX_PATH] = {};
    GetFullPathNameW(folder.c_str(), MAX_PATH, full, nullptr);
    std::printf("%d page images in %s: %s\n", saved, language, WideToUtf8(full).c_str());
  }
}

}  // namespace
}  // namespace corvane
