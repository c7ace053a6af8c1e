// Every page in every language, laid out with the window's own DirectWrite measuring
// and fonts, checked for texts that do not fit: a single-line text or a button label
// cut short, a wrapped text taller than its box or with a word broken inside it, a
// widget past the box it starts in or past the window, widgets drawn over each other.
#include <windows.h>

#include <gtest/gtest.h>
#include <wrl/client.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "i18n/LanguageCatalogue.h"
#include "support/TextConversionWin.h"
#include "tests/common/EveryPageViews.h"
#include "tests/common/PageFitProblems.h"
#include "tests/unit/i18n/LanguageGuard.h"
#include "ui/GraphicsFunctionsWin.h"
#include "ui/PageLayout.h"
#include "ui/RendererWin.h"
#include "ui/TextFormatsWin.h"

namespace corvane {
namespace {

using Microsoft::WRL::ComPtr;

// Heights the window may take: a tall screen (no limit) and a small one, where the card
// list is cut and scrolls.
constexpr float kScreenHeights[] = {0, 480};

// The renderer lays the pages out, as in the window. DirectWrite's text layouts with the
// same fonts tell what the renderer's measuring does not: the narrowest width that
// breaks no word.
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    renderer_ = std::make_unique<Renderer>();
    ComPtr<IDWriteFactory> factory;
    ASSERT_TRUE(SUCCEEDED(corvane::DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                                       reinterpret_cast<IUnknown**>(factory.GetAddressOf()))));
    formats_ = std::make_unique<TextFormats>(factory);
  }
  void TearDown() override {
    formats_.reset();
    renderer_.reset();
    CoUninitialize();
  }

  float LongestWord(const Widget& widget) {
    const TextStyle style = formats_->Text(widget.fontFamily, widget.bold, widget.fontSize);
    ComPtr<IDWriteTextLayout> layout =
        formats_->Layout(Utf8ToWide(widget.text), style, widget.rect.Width(), widget.rect.Height(), {});
    FLOAT width = 0;
    if (!layout || FAILED(layout->DetermineMinWidth(&width))) return 0;
    return width;
  }

  std::vector<std::string> Problems(const Page& page) {
    std::vector<std::string> problems = testing::PageFitProblems(page, *renderer_);
    for (const Widget& widget : page.widgets) {
      const bool wrapped = widget.kind == kTextWidget && !widget.singleLine && !widget.centered && !widget.text.empty();
      if (wrapped && LongestWord(widget) > widget.rect.Width() + 0.5f) {
        problems.push_back("a word broken: " + testing::DescribeWidget(widget));
      }
    }
    return problems;
  }

  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<TextFormats> formats_;
};

TEST_F(TextFit, EveryPageFitsInEveryLanguage) {
  std::printf("text font: %s\n", WideToUtf8(renderer_->TextFont()).c_str());
  std::size_t pages = 0;
  std::size_t failing = 0;
  for (const std::string& language : SupportedLanguageCodes()) {
    testing::LanguageGuard guard(language);
    for (const testing::NamedView& named : testing::EveryPageView()) {
      for (const float screen : kScreenHeights) {
        const Page page = LayoutPage({named.view, false, 0, screen}, *renderer_);
        ++pages;
        const std::vector<std::string> problems = Problems(page);
        failing += problems.empty() ? 0 : 1;
        for (const std::string& problem : problems) {
          ADD_FAILURE() << language << ", " << named.name << (screen > 0 ? ", small screen" : "") << ": " << problem;
        }
      }
    }
  }
  std::printf("%zu pages laid out, %zu with texts that do not fit\n", pages, failing);
}

// The card of an up-to-date Illustrator carries the most beside its name: the small
// reinstall button, "Open" and "more". With a name of the usual length they all stay
// on the name's line in every language (a long label there would push them under the
// texts, or, without that, cut the name).
TEST_F(TextFit, AnUpToDateCardKeepsItsButtonsBesideItsName) {
  for (const std::string& language : SupportedLanguageCodes()) {
    testing::LanguageGuard guard(language);
    for (const testing::NamedView& named : testing::EveryPageView()) {
      if (named.name != "main 3 cards") continue;
      const CardView& card = named.view.installations.at(0);
      ASSERT_EQ(card.buttonKind, CardButtonKind::Open);
      const Page page = LayoutPage({named.view, false, 0, 0}, *renderer_);
      const Widget* name = nullptr;
      const Widget* button = nullptr;
      for (const Widget& widget : page.widgets) {
        if (widget.kind == kTextWidget && widget.text == card.name && name == nullptr) name = &widget;
        if (widget.kind == kButtonWidget && widget.key == card.key && widget.text == card.buttonLabel) button = &widget;
      }
      ASSERT_NE(name, nullptr) << language;
      ASSERT_NE(button, nullptr) << language;
      EXPECT_LT(button->rect.top, name->rect.bottom) << language << ": \"" << button->text << "\" under the texts";
    }
  }
}

}  // namespace
}  // namespace corvane
