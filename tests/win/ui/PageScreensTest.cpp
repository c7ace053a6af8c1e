// Real pages laid out and drawn with DirectWrite and Direct2D, saved as PNG images for
// people to look at (their paths are printed), and the language switch seen in the
// laid-out texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/LanguageMenu.h"
#include "i18n/CurrentLanguage.h"
#include "support/TextConversionWin.h"
#include "tests/unit/i18n/LanguageGuard.h"
#include "tests/win/ui/HandMadeViews.h"
#include "tests/win/ui/PaintedPixels.h"
#include "tests/win/ui/PngFile.h"
#include "tests/win/ui/RendererFixture.h"
#include "ui/PageLayout.h"
#include "ui/Palette.h"
#include "ui/PaletteChoice.h"
#include "ui/RendererWin.h"
#include "ui/SystemColorsWin.h"

namespace corvane {
namespace {

int Brightness(std::uint32_t pixel) {
  return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3;
}

std::vector<std::string> Texts(const Page& page) {
  std::vector<std::string> texts;
  for (const Widget& widget : page.widgets) {
    if (!widget.text.empty()) texts.push_back(widget.text);
    if (!widget.tooltip.empty()) texts.push_back(widget.tooltip);
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class PageScreens : public testing::RendererTest {
 protected:
  // Lays out and draws the view, saves it as page-shots\<name>.png and prints where.
  std::vector<std::uint32_t> Shoot(const std::string& name, const ManagerView& view, bool dark, Page& page,
                                   float availableHeight = 0, int scrollOffset = 0) {
    page = LayoutPage({view, dark, scrollOffset, availableHeight}, *renderer_);
    const int height = static_cast<int>(page.height + 0.999f);
    std::vector<std::uint32_t> pixels = renderer_->PaintToPixels(96, 380, height, page, -1, -1, -1, 0);
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(380 * height)) << name;
    const std::wstring file = L"page-shots\\" + Utf8ToWide(name) + L".png";
    EXPECT_TRUE(testing::SavePng(file, pixels, 380, height)) << name;
    wchar_t full[MAX_PATH] = {};
    GetFullPathNameW(file.c_str(), MAX_PATH, full, nullptr);
    std::printf("page image: %s\n", WideToUtf8(full).c_str());
    return pixels;
  }

  // Made once COM is initialised: the renderer's factories need it.
};

TEST_F(PageScreens, MainPageInLightAndDark) {
  Page page;
  const std::vector<std::uint32_t> light = Shoot("main-3-cards-light", testing::MainView(3), false, page);
  const std::vector<std::uint32_t> dark = Shoot("main-3-cards-dark", testing::MainView(3), true, page);
  ASSERT_EQ(light.size(), dark.size());
  ASSERT_FALSE(light.empty());
  // The background at the bottom-left corner, and the share of pixels that differ from it
  // (texts, buttons, the card): a page that drew nothing but its background fails.
  EXPECT_GT(Brightness(light.back() & 0xFFFFFF), 200);
  EXPECT_LT(Brightness(dark.back() & 0xFFFFFF), 60);
  for (const auto* pixels : {&light, &dark}) {
    const std::uint32_t background = pixels->back();
    const auto drawn = std::count_if(pixels->begin(), pixels->end(),
                                     [background](std::uint32_t pixel) { return pixel != background; });
    EXPECT_GT(drawn, static_cast<long>(pixels->size() / 20));
  }
}

TEST_F(PageScreens, SetUpAndInstalledPages) {
  Page page;
  Shoot("setup-light", testing::SetupView(), false, page);
  EXPECT_TRUE(Has(Texts(page), "Install Tovalin 1.0.3"));
  Shoot("installed-light", testing::InstalledView(), false, page);
  EXPECT_TRUE(Has(Texts(page), "Tovalin is installed"));
}

TEST_F(PageScreens, TwelveCardsScrolledOnASmallScreen) {
  Page page;
  Shoot("main-12-cards-scrolled", testing::MainView(12), false, page, 480, 4);
  EXPECT_LE(page.height, 480.5f);
  EXPECT_EQ(page.scrollOffset, 4);
  EXPECT_TRUE(page.moreBelow);
  const std::vector<std::string> texts = Texts(page);
  EXPECT_FALSE(Has(texts, "Illustrator 2026")) << "the rows above the offset are not shown";
  EXPECT_TRUE(Has(texts, "Illustrator 2022"));
}

TEST_F(PageScreens, GermanAndJapanesePages) {
  Page page;
  {
    testing::LanguageGuard german("de");
    Shoot("main-3-cards-de", testing::MainView(3), false, page);
    EXPECT_TRUE(Has(Texts(page), "Sprache"));
  }
  {
    testing::LanguageGuard japanese("ja");
    const std::vector<std::uint32_t> pixels = Shoot("main-3-cards-ja", testing::MainView(3), false, page);
    ASSERT_FALSE(pixels.empty());
    const std::vector<std::string> texts = Texts(page);
    EXPECT_FALSE(Has(texts, "Language"));
    EXPECT_FALSE(Has(texts, "Contact support"));
    // The section title's strip is drawn (a missing CJK font would leave it blank).
    const std::uint32_t background = pixels.back();
    long inked = 0;
    for (int y = 52; y < 70; ++y) {
      for (int x = 16; x < 176; ++x) inked += pixels[static_cast<std::size_t>(y * 380 + x)] != background ? 1 : 0;
    }
    EXPECT_GT(inked, 20);
  }
}

// The Language menu's command for German, as the window handles it: the language
// becomes current, and the next layout of the same view is German throughout, with
// its texts measured again.
TEST_F(PageScreens, ChoosingALanguageRelaysOutThePageInIt) {
  testing::LanguageGuard english("en");
  const ManagerView view = testing::MainView(3);
  const Page before = LayoutPage({view, false, 0, 0}, *renderer_);
  int germanCommand = 0;
  for (const LanguageMenuItem& item : LanguageMenuItems("", "en")) {
    if (item.label == "Deutsch") germanCommand = item.command;
  }
  const std::optional<std::string> chosen = LanguageOfCommand(germanCommand);
  ASSERT_TRUE(chosen.has_value());
  SetCurrentLanguage(*chosen);
  const Page after = LayoutPage({view, false, 0, 0}, *renderer_);

  const std::vector<std::string> english_texts = Texts(before);
  const std::vector<std::string> german_texts = Texts(after);
  for (const char* text : {"Language", "Contact support", "Check for updates", "Remove Tovalin from this computer"}) {
    EXPECT_TRUE(Has(english_texts, text)) << text;
    EXPECT_FALSE(Has(german_texts, text)) << text;
  }
  EXPECT_TRUE(Has(german_texts, "Sprache"));
  std::set<std::string> changed;
  for (std::size_t index = 0; index < std::min(before.widgets.size(), after.widgets.size()); ++index) {
    if (before.widgets[index].text != after.widgets[index].text &&
        before.widgets[index].rect.right != after.widgets[index].rect.right) {
      changed.insert(after.widgets[index].text);
    }
  }
  EXPECT_FALSE(changed.empty()) << "German labels are measured anew, not squeezed into English widths";
}

// The system's colour settings the high-contrast case changes, restored when it ends.
class SystemColorSettings {
 public:
  static constexpr int kIndices[] = {COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT,
                                     COLOR_HOTLIGHT, COLOR_GRAYTEXT,   COLOR_BTNFACE,   COLOR_BTNTEXT};
  SystemColorSettings() {
    for (std::size_t index = 0; index < std::size(kIndices); ++index) saved_[index] = GetSysColor(kIndices[index]);
    highContrast_.cbSize = sizeof(highContrast_);
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(highContrast_), &highContrast_, 0);
  }
  ~SystemColorSettings() {
    SetSysColors(static_cast<int>(std::size(kIndices)), kIndices, saved_);
    HIGHCONTRASTW restored{sizeof(restored), highContrast_.dwFlags, nullptr};
    SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(restored), &restored, SPIF_SENDCHANGE);
    ChooseSystemColors(std::nullopt);
  }
  SystemColorSettings(const SystemColorSettings&) = delete;
  SystemColorSettings& operator=(const SystemColorSettings&) = delete;

  // Sets the colours (0xRRGGBB, in the order of kIndices).
  static bool Set(const SystemColors& colors) {
    const int rgb[] = {colors.window,   colors.windowText, colors.highlight,  colors.highlightText,
                       colors.hotLight, colors.grayText,   colors.buttonFace, colors.buttonText};
    COLORREF values[std::size(kIndices)];
    for (std::size_t index = 0; index < std::size(kIndices); ++index) {
      values[index] = RGB((rgb[index] >> 16) & 0xFF, (rgb[index] >> 8) & 0xFF, rgb[index] & 0xFF);
    }
    return SetSysColors(static_cast<int>(std::size(kIndices)), kIndices, values) != FALSE;
  }

 private:
  COLORREF saved_[std::size(kIndices)] = {};
  HIGHCONTRASTW highContrast_{};
};

int PixelAt(const std::vector<std::uint32_t>& pixels, float x, float y) {
  return static_cast<int>(pixels[static_cast<std::size_t>(static_cast<int>(y) * 380 + static_cast<int>(x))] & 0xFFFFFF);
}

const Widget* FirstButton(const Page& page, int style) {
  for (const Widget& widget : page.widgets) {
    if (widget.kind == kButtonWidget && widget.buttonStyle == style && widget.enabled) return &widget;
  }
  return nullptr;
}

// High contrast switched on for this process: the system's colours are set and the mode
// turned on as the user would, and the pages are drawn with those colours only. Where
// the system does not keep the mode on (it reads back off), the palette is chosen from
// the colours it did set, through the same function the window uses.
TEST_F(PageScreens, HighContrastDrawsWithTheSystemColours) {
  const SystemColorSettings restore;
  const SystemColors chosen{0x000000, 0xFFFFFF, 0xD6B4FD, 0x2B2B2B, 0x8080FF, 0xA6A6A6, 0x292929, 0xFFEE32};
  ASSERT_TRUE(SystemColorSettings::Set(chosen));
  HIGHCONTRASTW on{sizeof(on), HCF_HIGHCONTRASTON, nullptr};
  const BOOL setAccepted = SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof(on), &on, SPIF_SENDCHANGE);
  const bool modeOn = ReadHighContrastColors().has_value();
  std::printf("SPI_SETHIGHCONTRAST %s (error %lu); the mode reads back %s; SetSysColors read back %s\n",
              setAccepted ? "accepted" : "refused", setAccepted ? 0ul : GetLastError(), modeOn ? "on" : "off",
              ReadSystemColors() == chosen ? "as set" : "changed");
  ASSERT_TRUE(ReadSystemColors() == chosen);
  if (modeOn) {
    EXPECT_TRUE(FollowSystemColors());
  } else {
    ChooseSystemColors(ReadSystemColors());
  }

  const auto count = [](const std::vector<std::uint32_t>& pixels, int color) {
    return std::count_if(pixels.begin(), pixels.end(),
                         [color](std::uint32_t pixel) { return static_cast<int>(pixel & 0xFFFFFF) == color; });
  };
  // Where a button's face shows: below its top edge, in the middle, clear of its label.
  const auto face = [](const std::vector<std::uint32_t>& pixels, const Widget& button) {
    return testing::Hex(PixelAt(pixels, (button.rect.left + button.rect.right) / 2, button.rect.top + 3));
  };
  Page page;
  const std::vector<std::uint32_t> main = Shoot("main-3-cards-high-contrast", testing::MainView(3), false, page);
  ASSERT_FALSE(main.empty());
  EXPECT_EQ(testing::Hex(static_cast<int>(main.back() & 0xFFFFFF)), testing::Hex(chosen.window)) << "the page's ground";
  EXPECT_GT(count(main, chosen.windowText), 200) << "text and card edges in the window text colour";
  EXPECT_EQ(count(main, Palette::For(false).Color(kGround)), 0) << "nothing of the light palette";

  const std::vector<std::uint32_t> setup = Shoot("setup-high-contrast", testing::SetupView(), true, page);
  ASSERT_FALSE(setup.empty());
  const Widget* primary = FirstButton(page, kPrimaryButton);
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(face(setup, *primary), testing::Hex(chosen.highlight))
      << "the install button in the highlight colour, also when the app theme is dark";
  EXPECT_GT(count(setup, chosen.highlightText), 20) << "its label in the highlight text colour";
  EXPECT_EQ(count(setup, Palette::For(true).Color(kGround)), 0) << "nothing of the dark palette";

  const std::vector<std::uint32_t> installed = Shoot("installed-high-contrast", testing::InstalledView(), false, page);
  ASSERT_FALSE(installed.empty());
  const Widget* secondary = FirstButton(page, kSecondaryButton);
  ASSERT_NE(secondary, nullptr);
  EXPECT_EQ(face(installed, *secondary), testing::Hex(chosen.buttonFace)) << "the Done button's face";
  EXPECT_GT(count(installed, chosen.buttonText), 50) << "its label and border in the button text colour";
}

}  // namespace
}  // namespace corvane
