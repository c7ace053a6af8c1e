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

Widget& AddHeaderButton(Page& page, int kind, WidgetRect rect, char16_t glyph, float size, std::string_view tooltip,
                        int action, const Palette& palette) {
  Widget& button = AddWidget(page, kind, rect);
  button.glyph = glyph;
  button.fontFamily = FontFamily::Icon;
  button.fontSize = size;
  button.textColor = palette.Color(kInk);
  button.tooltip = Translate(tooltip);
  button.action = action;
  return button;
}

// The header every page shares: the mark, the Language button (main page only) and
// the two caption buttons.
void AddHeader(Page& page, const ManagerView& view, const Palette& palette) {
  AddWidget(page, kMarkWidget, {12, 8, 144, 32});
  if (view.page == ManagerPage::Main) {
    AddHeaderButton(page, kRoundButtonWidget, {252, 4, 284, 36}, kLanguageGlyph, 16, "Language", kShowLanguageMenu,
                    palette);
  }
  AddHeaderButton(page, kCaptionButtonWidget, {288, 0, 334, 40}, kMinimizeGlyph, 10, "Minimize", kMinimize, palette);
  AddHeaderButton(page, kCaptionButtonWidget, {334, 0, 380, 40}, kCloseGlyph, 10, "Close", kCloseWindow, palette);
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
