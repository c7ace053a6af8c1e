#include "ui/PageLayout.h"

#include <cmath>

#include "i18n/Translate.h"
#include "ui/Palette.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

constexpr float kPageWidth = 380;
constexpr char16_t kLanguageGlyph = 0xE774;
constexpr char16_t kMinimizeGlyph = 0xE921;
constexpr char16_t kCloseGlyph = 0xE8BB;

// The header every page shares: the mark, the Language button (main page only) and
// the two caption buttons.
void AddHeader(Page& page, const ManagerView& view, const Palette& palette) {
  AddWidget(page, kMarkWidget, {12, 8, 144, 32});
  if (view.page == ManagerPage::Main) {
    Widget& language = AddWidget(page, kRoundButtonWidget, {252, 4, 284, 36});
    language.glyph = kLanguageGlyph;
    language.fontFamily = FontFamily::Icon;
    language.fontSize = 16;
    language.textColor = palette.Color(kInk);
    language.tooltip = Translate("Language");
    language.action = kShowLanguageMenu;
  }
  Widget& minimize = AddWidget(page, kCaptionButtonWidget, {288, 0, 334, 40});
  minimize.glyph = kMinimizeGlyph;
  minimize.fontFamily = FontFamily::Icon;
  minimize.fontSize = 10;
  minimize.textColor = palette.Color(kInk);
  minimize.tooltip = Translate("Minimize");
  minimize.action = kMinimize;
  Widget& close = AddWidget(page, kCaptionButtonWidget, {334, 0, 380, 40});
  close.glyph = kCloseGlyph;
  close.fontFamily = FontFamily::Icon;
  close.fontSize = 10;
  close.textColor = palette.Color(kInk);
  close.tooltip = Translate("Close");
  close.action = kCloseWindow;
}

}  // namespace

Page LayoutPage(const PageLayoutInput& input, TextMeasurer& measurer) {
  const Palette& palette = Palette::For(input.dark);
  Page page;
  page.width = kPageWidth;
  page.dark = input.dark;
  page.scrollOffset = 0;
  AddHeader(page, input.view, palette);
  float y = 52;
  y += AddWrappedText(page, measurer, 16, y, 348, Translate("Manager {version}", {{"version", input.view.managerVersion}}),
                      12, false, palette.Color(kMuted));
  page.height = std::ceil(y + 16);
  return page;
}

}  // namespace corvane
