#include "ui/PageLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "i18n/Translate.h"
#include "ui/CardListLayout.h"
#include "ui/PageComponents.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

constexpr float kPageWidth = 380;
constexpr float kBottomMargin = 14;
constexpr float kMinimumListBottom = 160;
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
  button.access.role = action == kShowLanguageMenu ? AccessibleRole::MenuButton : AccessibleRole::Button;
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

// A row of up to two buttons (primary, then secondary 8 to its right) at x 12; when the
// two do not fit side by side, the secondary one goes to a line of its own. Returns the
// height the row takes with its gap, 0 when neither label is set.
float AddButtonRow(PageBuilder& builder, float y, std::string_view primary, int primaryAction, bool primaryEnabled,
                   std::string_view secondary, int secondaryAction) {
  std::vector<FilledButtonContent> buttons;
  if (!primary.empty()) buttons.push_back({primary, 13, true, kPrimaryButton, 0, primaryAction, -1, primaryEnabled});
  if (!secondary.empty()) buttons.push_back({secondary, 13, false, kSecondaryButton, 0, secondaryAction, -1, true});
  if (buttons.empty()) return 0;
  return AddButtonLines(builder, 12, kPageWidth - 12, y, 8, buttons) - y + 12;
}

float AddSingleNotice(PageBuilder& builder, std::string_view text, NoticeTone tone, float y) {
  if (text.empty()) return y;
  return y + AddNotice(builder, 12, y, 356, text, tone, false) + 8;
}

// The close prompt, or the removal of everything, at the top of every page: whatever
// the model raises must reach the user on whichever page is shown. The prompt keeps
// its "Cancel" while it waits for Illustrator to close.
float AddOperationNotices(PageBuilder& builder, const OperationNotices& notices, float y) {
  if (!notices.promptText.empty() || !notices.waitText.empty()) {
    const bool prompting = !notices.promptText.empty();
    y += AddNotice(builder, 12, y, 356, prompting ? notices.promptText : notices.waitText, NoticeTone::Warning,
                   !prompting);
    if (!notices.promptHint.empty()) {
      y += 6;
      y += AddNotice(builder, 12, y, 356, notices.promptHint, NoticeTone::Warning, false);
    }
    y += 8;
    y += AddButtonRow(builder, y, notices.confirmLabel, kConfirmClose, true, notices.cancelLabel, kCancelClose);
  }
  const bool anyResult = !notices.resultText.empty() || !notices.resultWarning.empty() ||
                         !notices.resultPrimaryLabel.empty() || !notices.resultSecondaryLabel.empty();
  if (anyResult) {
    if (!notices.resultText.empty()) {
      const NoticeTone tone =
          notices.resultBusy ? NoticeTone::Info : (notices.resultOk ? NoticeTone::Success : NoticeTone::Error);
      y += AddNotice(builder, 12, y, 356, notices.resultText, tone, notices.resultBusy) + 6;
    }
    if (!notices.resultWarning.empty()) {
      y += AddNotice(builder, 12, y, 356, notices.resultWarning, NoticeTone::Warning, false) + 6;
    }
    y += 2;
    y += AddButtonRow(builder, y, notices.resultPrimaryLabel, kResultPrimary, notices.resultPrimaryEnabled,
                      notices.resultSecondaryLabel, kResultSecondary);
  }
  return y;
}

// The operation notices, the two single notices (what runs, why the window stays) and,
// right under the second, the "Cancel" that stops a running install or update.
float AddPageNotices(PageBuilder& builder, const ManagerView& view, float y) {
  y = AddOperationNotices(builder, view.notices, y);
  y = AddSingleNotice(builder, view.infoNotice, NoticeTone::Info, y);
  y = AddSingleNotice(builder, view.warningNotice, NoticeTone::Warning, y);
  if (view.stopLabel.empty()) return y;
  const FilledButtonContent content{view.stopLabel, 13, false, kSecondaryButton, 0, kStopBatch, -1, view.stopEnabled};
  AddFilledButton(builder, {12, y, 12 + FilledButtonWidth(builder.measurer, content), y + 32}, content);
  return y + 44;
}

// The section title and, at the right, the bulk button; a long translation of the
// button narrows the title's box so that the two never lie over each other.
float AddSectionHeading(PageBuilder& builder, const ManagerView& view, float y) {
  constexpr float kTitleLeft = 16;
  constexpr float kTitleWidth = 160;
  if (view.updateAllLabel.empty()) {
    AddSectionTitle(builder, y, kTitleWidth);
    return y + 17 + 6;
  }
  const TextButtonContent content{view.updateAllLabel, 12, true, kUpArrowGlyph, builder.palette.Color(kLinkText),
                                  kUpdateAll, -1, !view.updateAllBlocked};
  const float buttonLeft = 368 - TextButtonWidth(builder.measurer, content);
  AddSectionTitle(builder, y, std::min(kTitleWidth, buttonLeft - 8 - kTitleLeft));
  AddTextButton(builder, buttonLeft, y - 4, 24, content);
  return y + 17 + 6;
}

float AddManagerUpdate(PageBuilder& builder, const ManagerView& view, float y) {
  if (view.managerNotice.empty()) return y;
  const bool failed = !view.managerError.empty();
  y += AddNotice(builder, 12, y, 356, view.managerNotice, failed ? NoticeTone::Error : NoticeTone::Info,
                 view.managerBusy);
  if (failed) {
    y += 4;
    y += AddWrappedText(builder.page, builder.measurer, 16, y, 348, view.managerError, 12, false,
                        builder.palette.Color(kMuted));
    builder.page.widgets.back().access.live = AccessibleLive::Assertive;
  }
  if (!view.managerButtonLabel.empty() && !failed && !view.managerBusy) {
    y += 8;
    const FilledButtonContent content{view.managerButtonLabel, 14, true, kPrimaryButton, 0, kUpdateManager, -1,
                                      view.managerButtonEnabled};
    AddFilledButton(builder, {12, y, 12 + FilledButtonWidth(builder.measurer, content), y + 32}, content);
    y += 32;
  }
  return y + 8;
}

float AddInfoLines(PageBuilder& builder, const std::vector<InfoLine>& lines, float y) {
  bool first = true;
  for (const InfoLine& line : lines) {
    y += first ? 10 : 4;
    first = false;
    const int color = builder.palette.Color(line.danger ? kDangerText : kMuted);
    AddGlyph(builder.page, 16, y + 2, 13, kInfoGlyph, 12, color);
    y += AddWrappedText(builder.page, builder.measurer, 35, y, 329, line.text, 12, false, color);
    if (line.danger) builder.page.widgets.back().access.live = AccessibleLive::Assertive;
  }
  return y;
}

// "Try again" after a failed release fetch, when the view offers it; returns the bottom.
float AddRetry(PageBuilder& builder, const ManagerView& view, float y) {
  if (!view.retryVisible) return y;
  const std::string label = Translate("Try again");
  AddTextButton(builder, 8, y + 4, 28, {label, 12, false, kRefreshGlyph, builder.palette.Color(kLinkText), kRetryRelease});
  return y + 4 + 28;
}

// Where the status row's next item may go: its left edge, the text line of the row (r)
// and the row's bottom so far.
struct StatusRowPlace {
  float next;
  float line;
  float bottom;
};

// "Contact support" after the update check and the Manager's version ending at x 366,
// all on the status row when they fit. Long translations or a long version would draw
// them over each other: then "Contact support" and the version each move down to a
// line of their own. Returns the bottom.
float AddSupportAndVersion(PageBuilder& builder, const TextButtonContent& support, float supportWidth,
                           std::string_view managerVersion, StatusRowPlace place) {
  constexpr float kRowRight = kPageWidth - 8;
  constexpr float kVersionRight = 366;
  constexpr float kLineGap = 10;
  if (place.next + supportWidth > kRowRight) {
    place.line = place.bottom + kLineGap;
    place.next = 8;
  }
  AddTextButton(builder, place.next, place.line - 6, 28, support);
  place.bottom = std::max(place.bottom, place.line + 22);
  const std::string version = Translate("Manager {version}", {{"version", std::string(managerVersion)}});
  const float versionWidth = builder.measurer.MeasureTextWidth(version, 11, false, FontFamily::Text);
  const float versionLeft = kVersionRight - versionWidth;
  if (place.next + supportWidth + 8 > versionLeft) place.line = place.bottom + kLineGap;
  const float height =
      AddLineText(builder.page, versionLeft, place.line + 1, versionWidth, version, 11, false, builder.palette.Color(kMuted));
  return std::max(place.bottom, place.line + 1 + height);
}

// Try again, the removal of everything, the rule and the status row with the update
// check, "Contact support" and the Manager's version; returns the bottom.
float AddFooter(PageBuilder& builder, const ManagerView& view, float y) {
  const Palette& palette = builder.palette;
  const int ink = palette.Color(kInk);
  y = AddRetry(builder, view, y);
  const std::string removeLabel = Translate("Remove Tovalin from this computer");
  Widget& remove = AddTextButton(builder, 8, y + 8, 28, {removeLabel, 12, false, 0, palette.Color(kDangerText),
                                                         kRemoveEverything, -1, view.removeEverythingEnabled});
  remove.danger = true;
  y += 8 + 28 + 12;
  AddRule(builder.page, 0, y, kPageWidth, palette.Color(kDivider));
  const float r = y + 1 + 12;
  const std::string supportLabel = Translate("Contact support");
  const TextButtonContent support{supportLabel, 12, false, 0, ink, kContactSupport};
  const float supportWidth = TextButtonWidth(builder.measurer, support);
  float next = 0;
  float bottom = r + 22;
  if (view.checking) {
    const std::string checking = Translate("Checking...");
    AddSpinner(builder.page, 16, r + 1, 14).access = {AccessibleRole::Busy, checking};
    const float width = builder.measurer.MeasureTextWidth(checking, 12, false, FontFamily::Text);
    AddLineText(builder.page, 36, r, width, checking, 12, false, palette.Color(kMuted));
    next = 36 + width + 8;
  } else if (!view.checkMessage.empty()) {
    AddBox(builder.page, {16, r + 6, 22, r + 12}, palette.Color(kAccent), 3);
    const float room = std::max(80.0f, 344 - supportWidth - 8);
    const float width = builder.measurer.MeasureTextWidth(view.checkMessage, 12, false, FontFamily::Text);
    if (width <= room) {
      AddLineText(builder.page, 28, r, width, view.checkMessage, 12, false, ink);
    } else {
      bottom = std::max(bottom, r + AddWrappedText(builder.page, builder.measurer, 28, r, room, view.checkMessage, 12,
                                                   false, ink));
    }
    builder.page.widgets.back().access.live = AccessibleLive::Polite;
    next = 28 + std::min(width, room) + 8;
  } else {
    const std::string checkLabel = Translate("Check for updates");
    const TextButtonContent check{checkLabel, 12, false, kRefreshGlyph, ink, kCheckForUpdates};
    AddTextButton(builder, 8, r - 6, 28, check);
    next = 8 + TextButtonWidth(builder.measurer, check) + 8;
  }
  return AddSupportAndVersion(builder, support, supportWidth, view.managerVersion, {next, r, bottom});
}

float AddPageTitle(PageBuilder& builder, std::string_view title) {
  return 46 + AddLineText(builder.page, 20, 46, 340, title, 20, true, builder.palette.Color(kInk)) + 10;
}

struct Laid {
  Page page;
  float listBottom = 0;
};

Laid LayoutMain(PageBuilder& builder, const ManagerView& view, const CardListPlacement& list) {
  float y = AddPageNotices(builder, view, 52);
  y = AddSectionHeading(builder, view, y);
  if (view.openedFrom >= 0) y = AddSingleNotice(builder, view.openedFromNotice, NoticeTone::Info, y);
  y = AddManagerUpdate(builder, view, y);
  CardListPlacement placed = list;
  placed.top = y;
  const CardListResult cards = AddCardList(builder, view, placed);
  builder.page.scrollOffset = cards.firstShown;
  builder.page.moreBelow = cards.moreBelow;
  y = AddInfoLines(builder, view.infoLines, cards.bottom);
  y = AddFooter(builder, view, y);
  builder.page.height = std::ceil(y + kBottomMargin);
  return {std::move(builder.page), cards.bottom};
}

Laid LayoutSetup(PageBuilder& builder, const ManagerView& view, const CardListPlacement& list) {
  float y = AddPageTitle(builder, Translate("Install Tovalin"));
  y = AddPageNotices(builder, view, y);
  y = AddSectionHeading(builder, view, y);
  CardListPlacement placed = list;
  placed.top = y;
  placed.selection = true;
  const CardListResult cards = AddCardList(builder, view, placed);
  builder.page.scrollOffset = cards.firstShown;
  builder.page.moreBelow = cards.moreBelow;
  y = AddRetry(builder, view, AddInfoLines(builder, view.infoLines, cards.bottom)) + 12;
  const bool anyBusy = std::any_of(view.installations.begin(), view.installations.end(),
                                   [](const CardView& card) { return card.busy; });
  const std::string label = view.installVersion.empty()
                                ? Translate("Install Tovalin")
                                : Translate("Install Tovalin {version}", {{"version", view.installVersion}});
  const bool enabled = view.installReady && !view.installVersion.empty();
  AddFilledButton(builder, {12, y, 368, y + 40}, {label, 14, true, kPrimaryButton, 0, kInstallSelected, -1, enabled});
  // The spinner tells that something is on its way: an operation, or the release while
  // it is fetched. A fetch that failed has ended; the info lines say why and "Try again"
  // starts another, so the button does not spin then.
  const bool releaseAwaited = view.installVersion.empty() && !view.retryVisible;
  if (view.installBusy || anyBusy || releaseAwaited) AddSpinner(builder.page, 338, y + 12, 16);
  builder.page.height = std::ceil(y + 40 + kBottomMargin);
  return {std::move(builder.page), cards.bottom};
}

Laid LayoutInstalled(PageBuilder& builder, const ManagerView& view, const CardListPlacement& list) {
  float y = AddPageTitle(builder, Translate("Tovalin is installed"));
  y = AddPageNotices(builder, view, y);
  CardListPlacement placed = list;
  placed.top = y;
  const CardListResult cards = AddCardList(builder, view, placed);
  builder.page.scrollOffset = cards.firstShown;
  builder.page.moreBelow = cards.moreBelow;
  y = AddInfoLines(builder, {{Translate("In Illustrator, Tovalin is under Window › Tovalin › Tovalin."), false}},
                   cards.bottom) +
      12;
  AddFilledButton(builder, {12, y, 368, y + 40},
                  {Translate("Done"), 14, true, kSecondaryButton, 0, kDone, -1, true});
  builder.page.height = std::ceil(y + 40 + kBottomMargin);
  return {std::move(builder.page), cards.bottom};
}

Laid LayoutOnce(const PageLayoutInput& input, TextMeasurer& measurer, const CardListPlacement& list) {
  const Palette& palette = ChosenPalette(input.dark);
  Page page;
  page.width = kPageWidth;
  page.dark = input.dark;
  AddHeader(page, input.view, palette);
  PageBuilder builder{page, measurer, palette};
  switch (input.view.page) {
    case ManagerPage::Setup:
      return LayoutSetup(builder, input.view, list);
    case ManagerPage::Installed:
      return LayoutInstalled(builder, input.view, list);
    case ManagerPage::Main:
    default:
      return LayoutMain(builder, input.view, list);
  }
}

}  // namespace

Page LayoutPage(const PageLayoutInput& input, TextMeasurer& measurer) {
  Laid whole = LayoutOnce(input, measurer, {});
  if (input.availableHeight <= 0 || whole.page.height <= input.availableHeight) return std::move(whole.page);
  CardListPlacement limited;
  limited.scrollOffset = input.scrollOffset;
  limited.limit = std::max(kMinimumListBottom, input.availableHeight - (whole.page.height - whole.listBottom));
  return std::move(LayoutOnce(input, measurer, limited).page);
}

}  // namespace corvane
