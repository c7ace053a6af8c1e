/*
 * Lays out the card list into a PageBuilder. A card box is added first, and its bottom is patched
 * once the rows are placed. Each installation becomes a list-item group holding an optional
 * selection box, the icon, the name, the status, the row buttons and any notices. Rows are added
 * until one crosses the placement limit; that row is then erased. Widgets go in reading order
 * because keyboard focus follows it, and a highlight is inserted behind the row the view was
 * opened from.
 */
#include "ui/CardListLayout.h"

#include <algorithm>
#include <vector>

#include "i18n/Translate.h"
#include "service/Utf16.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

constexpr float kListX = 12;
constexpr float kListWidth = 356;
constexpr float kListRight = kListX + kListWidth;
constexpr float kInnerRight = kListRight - 12;  // where buttons and rules end
constexpr float kRowPadding = 12;               // above the first row and below the last
// How far the icon and texts move right to make room for the check box.
constexpr float kSelectionRoom = 28;
constexpr char16_t kMoreGlyph = 0xE712;
constexpr char16_t kCheckGlyph = 0xE73E;

struct RowColumns {
  float icon;
  float text;
};

// Without selection, the icon starts at 24 and the text at 66; with selection, they start at 52
// and 94.
RowColumns ColumnsFor(bool selection) {
  const float shift = selection ? kSelectionRoom : 0;
  return {kListX + 12 + shift, kListX + 54 + shift};
}

// The check box and the area button that toggles it; added first so the row's other
// widgets paint over the area's hover tint.
void AddSelection(PageBuilder& builder, const CardView& card, float rowTop) {
  const Palette& palette = builder.palette;
  // The area covers the row's width, from 8 above the row top to 42 below it.
  Widget& area = AddWidget(builder.page, kButtonWidget, {kListX + 4, rowTop - 8, kListRight - 4, rowTop + 42});
  area.buttonStyle = kAreaButton;
  area.radius = 7;
  area.action = kToggleSelection;
  area.key = card.key;
  area.enabled = card.selectable;
  // The check box role and state go on the toggling area, not on the painted box.
  area.access = {AccessibleRole::CheckBox, card.name, card.selected};
  const WidgetRect box{kListX + 14, rowTop + 8, kListX + 32, rowTop + 26};
  // A selected box is filled with the accent colour and a check mark; an unselected one is an
  // outline, muted when it can be selected.
  if (card.selected) {
    AddBox(builder.page, box, palette.Color(kAccent), 4);
    Widget& check = AddGlyph(builder.page, box.left, box.top, 18, kCheckGlyph, 10, palette.Color(kTextOnAccent));
    check.centered = true;
  } else {
    Widget& outline = AddBox(builder.page, box, palette.Color(kCardFill), 4);
    outline.borderColor = palette.Color(card.selectable ? kMuted : kTileBorder);
    outline.borderAlpha = 1;
  }
}

// Where the small reinstall button, the main button and the "more" button go: measured
// from the right edge leftwards.
struct RowButtonPlaces {
  bool hasMain;
  float reinstallLeft;  // the left edge of all of them
  float mainLeft;
  float mainRight;
  float moreLeft;
};

// Measured from the inner right edge, 356. "More" takes 328..356, the main button ends 4 further
// left at 324, and reinstall is 26 wide with a 6 gap. Example: a main button 80 wide gives main
// 244..324 and reinstall 212..238. A button that is absent takes no room.
RowButtonPlaces PlaceRowButtons(TextMeasurer& measurer, const CardView& card, const FilledButtonContent& content) {
  RowButtonPlaces places{};
  places.hasMain = !card.buttonLabel.empty() && card.buttonKind != CardButtonKind::None;
  places.moreLeft = card.hasMore ? kInnerRight - 28 : kInnerRight;
  places.mainRight = card.hasMore ? kInnerRight - 32 : kInnerRight;
  places.mainLeft = places.hasMain ? places.mainRight - FilledButtonWidth(measurer, content) : places.mainRight;
  places.reinstallLeft = card.canReinstall ? places.mainLeft - 6 - 26 : places.mainLeft;
  return places;
}

FilledButtonContent MainButtonContent(const CardView& card) {
  // The same content is used for measuring and for adding, so the measured width and the drawn
  // width agree.
  return {card.buttonLabel, 13, true, kPrimaryButton, 0, kCardAction, -1, card.buttonEnabled};
}

// The left edge of the row's buttons at the right of the row.
float RowButtonsLeft(TextMeasurer& measurer, const CardView& card) {
  // Used to size the text column before the buttons are added.
  return PlaceRowButtons(measurer, card, MainButtonContent(card)).reinstallLeft;
}

// The small reinstall button, the main button and the "more" button, at the right of a
// line that starts at `top`. They are added from left to right: the keyboard focus walks
// the widgets in the order they were added, and that must be the reading order.
void AddRowButtons(PageBuilder& builder, const CardView& card, float top) {
  const FilledButtonContent content = MainButtonContent(card);
  const RowButtonPlaces places = PlaceRowButtons(builder.measurer, card, content);
  if (card.canReinstall) {
    Widget& reinstall = AddWidget(builder.page, kButtonWidget,
                                  {places.reinstallLeft, top + 4, places.reinstallLeft + 26, top + 30});
    reinstall.buttonStyle = kPlainButton;
    reinstall.glyph = kRefreshGlyph;
    reinstall.fontSize = 12;
    reinstall.textColor = builder.palette.Color(kInk);
    reinstall.tooltip = Translate("Reinstall");
    reinstall.action = kReinstall;
    reinstall.key = card.key;
    reinstall.enabled = card.reinstallEnabled;
    reinstall.access.role = AccessibleRole::Button;
  }
  if (places.hasMain) {
    // The main button is 32 tall, from top + 1 to top + 33.
    Widget& button = AddFilledButton(builder, {places.mainLeft, top + 1, places.mainRight, top + 33}, content);
    button.key = card.key;
    // An Open button gets a fixed tooltip; any other kind gets the card's own hint.
    button.tooltip = card.buttonKind == CardButtonKind::Open
                         ? Translate("Starts Illustrator if it is closed and opens the Tovalin panel.")
                         : card.buttonHint;
  }
  if (card.hasMore) {
    Widget& more = AddWidget(builder.page, kRoundButtonWidget, {places.moreLeft, top + 1, kInnerRight, top + 33});
    more.glyph = kMoreGlyph;
    more.fontFamily = FontFamily::Icon;
    more.fontSize = 16;
    more.textColor = builder.palette.Color(kInk);
    more.tooltip = Translate("More for {illustrator}", {{"illustrator", card.name}});
    more.action = kCardMenu;
    more.key = card.key;
    more.access.role = AccessibleRole::MenuButton;
  }
}

// The status under the name: a spinner with what runs, or the status lines. Returns
// the bottom of the texts.
float AddStatus(PageBuilder& builder, const CardView& card, float x, float y, float width) {
  const Palette& palette = builder.palette;
  if (card.busy) {
    // Any busy state other than removing or updating reads as installing.
    const std::string running = Translate(card.state == CardState::Removing   ? "Removing..."
                                          : card.state == CardState::Updating ? "Updating..."
                                                                              : "Installing...");
    // The spinner carries the Busy role with the running text, so the activity is read out.
    AddSpinner(builder.page, x, y + 2, 12).access = {AccessibleRole::Busy, running};
    // The text starts 17 to the right: the 12-wide spinner plus a gap.
    return y + AddWrappedText(builder.page, builder.measurer, x + 17, y, width - 17, running, 12, false,
                              palette.Color(kMuted));
  }
  for (const std::string& line : card.statusLines) {
    // In the update tone, each line gets an up-arrow in front of it and the update colour.
    if (card.updateTone) {
      AddGlyph(builder.page, x, y + 2, 11, kUpArrowGlyph, 11, palette.Color(kUpdateOffered));
      y += AddWrappedText(builder.page, builder.measurer, x + 17, y, width - 17, line, 12, false,
                          palette.Color(kUpdateOffered));
    } else {
      y += AddWrappedText(builder.page, builder.measurer, x, y, width, line, 12, false, palette.Color(kMuted));
    }
  }
  return y;
}

// The card's notice and the other plug-in copy below the row; returns the new bottom.
float AddRowExtras(PageBuilder& builder, const CardView& card, float bottom) {
  // 356 - 24 = 332.
  constexpr float kExtraWidth = kInnerRight - (kListX + 12);
  if (!card.notice.text.empty()) {
    bottom += 6;
    bottom += AddNotice(builder, kListX + 12, bottom, kExtraWidth, card.notice.text, card.notice.tone,
                        card.notice.busy);
  }
  if (!card.otherCopy.text.empty()) {
    bottom += 8;
    bottom += AddNotice(builder, kListX + 12, bottom, kExtraWidth, card.otherCopy.text, NoticeTone::Warning, false);
    bottom += 6;
    const FilledButtonContent content{card.otherCopy.folderLabel, 12, false, kSecondaryButton, 0, kShowOtherCopy, -1,
                                true};
    // The folder button is 26 tall, at the left edge of the extras.
    const float width = FilledButtonWidth(builder.measurer, content) - 12;  // text width + 16
    AddFilledButton(builder, {kListX + 12, bottom, kListX + 12 + width, bottom + 26}, content).key = card.key;
    bottom += 26 + 6;
    bottom += AddWrappedText(builder.page, builder.measurer, kListX + 12, bottom, kExtraWidth,
                             card.otherCopy.explanation, 12, false, builder.palette.Color(kMuted));
  }
  return bottom;
}

struct RowResult {
  float bottom;
  bool hasNoticeBlock;
};

// Returns the bottom after the extras, and whether any extras were added; the caller uses that to
// pick the gap before the next row.
RowResult AddRow(PageBuilder& builder, const ManagerView& view, int index, float rowTop, bool selection) {
  const CardView& card = view.installations[static_cast<std::size_t>(index)];
  // Remembered so that the highlight, whose height is known only at the end, can be put in front
  // of all the row's widgets.
  const std::size_t highlightAt = builder.page.widgets.size();
  const std::size_t item = OpenGroup(builder.page, AccessibleRole::ListItem, card.name);
  const RowColumns columns = ColumnsFor(selection);
  if (selection) AddSelection(builder, card, rowTop);
  Widget& icon = AddWidget(builder.page, kFileIconWidget, {columns.icon, rowTop + 1, columns.icon + 32, rowTop + 33});
  icon.iconPath = Utf8ToUtf16(card.iconPath);
  // The name and the status take the room left of the buttons. A name that would be
  // cut there (a long translation of the button, a long name) takes the whole width
  // instead, and the buttons move to a line of their own under the texts, at the right.
  const float besideButtons = std::max(40.0f, (selection ? kInnerRight : RowButtonsLeft(builder.measurer, card)) - 8 -
                                                  columns.text);
  const float nameWidth = builder.measurer.MeasureTextWidth(card.name, 13, true, FontFamily::Text);
  // Only rows without selection have buttons, so only they can move them below.
  const bool buttonsBelow = !selection && nameWidth > besideButtons;
  const float textWidth = buttonsBelow ? kInnerRight - columns.text : besideButtons;
  if (!selection && !buttonsBelow) AddRowButtons(builder, card, rowTop);
  AddLineText(builder.page, columns.text, rowTop, textWidth, card.name, 13, true, builder.palette.Color(kInk));
  float bottom = AddStatus(builder, card, columns.text, rowTop + 18, textWidth);
  if (buttonsBelow) {
    // The button line starts 8 under the texts; the buttons are added 1 higher, so the main button
    // spans lineTop to lineTop + 32.
    const float lineTop = bottom + 8;
    AddRowButtons(builder, card, lineTop - 1);
    bottom = lineTop + 32;
  }
  // A row is at least 34 tall, enough for the 32-tall icon.
  bottom = std::max(bottom, rowTop + 34);
  const float afterRow = AddRowExtras(builder, card, bottom);
  // The extras add height only when the card has a notice or another copy.
  const bool hasNoticeBlock = afterRow > bottom;
  if (index == view.openedFrom) {
    Widget highlight;
    highlight.kind = kBoxWidget;
    highlight.rect = {kListX + 4, rowTop - 4, kListRight - 4, afterRow + 4};
    highlight.fillColor = builder.palette.Color(kInfoFill);
    highlight.radius = 8;
    // Inserted at the row's first position, so it paints beneath everything else in the row.
    builder.page.widgets.insert(builder.page.widgets.begin() + static_cast<std::ptrdiff_t>(highlightAt), highlight);
  }
  CloseGroup(builder.page, item);
  return {afterRow, hasNoticeBlock};
}

// The empty state: an "Ai" tile, a message, optional buttons and an optional error. The returned
// bottom is at least the tile's bottom, plus 14 padding.
float AddEmptyList(PageBuilder& builder, const ManagerView& view, float top) {
  const Palette& palette = builder.palette;
  Widget& tile = AddBox(builder.page, {kListX + 14, top + 14, kListX + 50, top + 50}, palette.Color(kCardFill), 8);
  tile.borderColor = palette.Color(kTileBorder);
  tile.borderAlpha = 1;
  Widget& letters = AddWidget(builder.page, kTextWidget, tile.rect);
  letters.text = "Ai";
  letters.fontSize = 14;
  letters.bold = true;
  letters.centered = true;
  letters.singleLine = true;
  letters.textColor = palette.Color(kMuted);
  const float x = kListX + 62;
  const float width = kInnerRight - x;
  const std::string message =
      view.emptyMessage.empty() ? Translate("No Adobe Illustrator was found on this computer.") : view.emptyMessage;
  float y = top + 14;
  y += AddWrappedText(builder.page, builder.measurer, x, y, width, message, 13, false, palette.Color(kInk));
  // The choose-folder button is offered only together with find-again.
  if (!view.findAgainLabel.empty()) {
    std::vector<FilledButtonContent> buttons{
        {view.findAgainLabel, 13, true, kPrimaryButton, kRefreshGlyph, kFindAgain, -1, true}};
    if (!view.chooseFolderLabel.empty()) {
      buttons.push_back({view.chooseFolderLabel, 13, false, kSecondaryButton, 0, kChooseFolder, -1, true});
    }
    y = AddButtonLines(builder, x, kInnerRight, y + 10, 8, buttons);
  }
  if (!view.findError.empty()) {
    y += 8;
    y += AddNotice(builder, x, y, width, view.findError, NoticeTone::Error, false);
  }
  return std::max(top + 50, y) + 14;
}

// A thin bar at the card's right edge telling where the shown rows lie in the list.
void AddScrollIndicator(PageBuilder& builder, float top, float bottom, int first, int shown, int total) {
  // The track is the card's height minus 8 at the top and 8 at the bottom.
  const float track = bottom - top - 16;
  // Example: track 200, 4 of 10 rows shown gives a length of 80; with first = 3, offset = 120 * 3
  // / 6 = 60. The bar is never shorter than 10.
  const float length = std::max(10.0f, track * static_cast<float>(shown) / static_cast<float>(total));
  // `std::max(1, ...)` keeps the divisor above zero when every remaining row is shown.
  const float offset = (track - length) * static_cast<float>(first) / static_cast<float>(std::max(1, total - shown));
  // The clamp keeps the bar inside the track.
  const float barTop = top + 8 + std::clamp(offset, 0.0f, std::max(0.0f, track - length));
  AddBox(builder.page, {kListRight - 8, barTop, kListRight - 5, barTop + length}, builder.palette.Color(kTileBorder),
         1.5f);
}

}  // namespace

CardListResult AddCardList(PageBuilder& builder, const ManagerView& view, const CardListPlacement& placement) {
  CardListResult result;
  // The card starts with zero height; its bottom is set once the content below it is placed.
  const std::size_t cardAt = builder.page.widgets.size();
  const int total = static_cast<int>(view.installations.size());
  // The list, or a plain group around the message that no Illustrator was found.
  const std::size_t list = OpenGroup(builder.page, total == 0 ? AccessibleRole::Group : AccessibleRole::List, {});
  AddCard(builder.page, {kListX, placement.top, kListRight, placement.top}, builder.palette.Color(kCardFill),
          builder.palette.Color(kEdge));
  if (total == 0) {
    result.bottom = AddEmptyList(builder, view, placement.top);
    CloseGroup(builder.page, list);
    // The empty state fixes the card's height here.
    builder.page.widgets[cardAt].rect.bottom = result.bottom;
    return result;
  }
  const bool limited = placement.limit > 0;
  // The offset is clamped to a valid row only when there is a limit; without one, the list always
  // starts at the first row.
  result.firstShown = limited ? std::clamp(placement.scrollOffset, 0, total - 1) : 0;
  const RowColumns columns = ColumnsFor(placement.selection);
  float rowTop = placement.top + kRowPadding;
  float lastBottom = rowTop;
  int shown = 0;
  for (int index = result.firstShown; index < total; ++index) {
    const std::size_t rowStart = builder.page.widgets.size();
    // Rules go between rows, 5 above the next row top, never before the first shown row.
    if (shown > 0) AddRule(builder.page, columns.text, rowTop - 5, kInnerRight - columns.text, builder.palette.Color(kDivider));
    const RowResult row = AddRow(builder, view, index, rowTop, placement.selection);
    // The first shown row is kept even when it crosses the limit, so at least one row always
    // shows. A later row that crosses it is erased with its rule, and the groups recorded for it
    // are dropped.
    if (limited && shown > 0 && row.bottom + kRowPadding > placement.limit) {
      builder.page.widgets.erase(builder.page.widgets.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                 builder.page.widgets.end());
      DropGroupsFrom(builder.page, rowStart);
      result.moreBelow = true;
      break;
    }
    ++shown;
    lastBottom = row.bottom;
    // A row with a notice block gets a 12 gap below it; others get 9.
    rowTop = row.bottom + (row.hasNoticeBlock ? 12 : 9);
  }
  result.bottom = lastBottom + kRowPadding;
  builder.page.widgets[cardAt].rect.bottom = result.bottom;
  // The indicator appears only when rows are hidden above or below.
  if (result.firstShown > 0 || result.moreBelow) {
    AddScrollIndicator(builder, placement.top, result.bottom, result.firstShown, shown, total);
  }
  // Closed after the indicator, so the indicator falls inside the list group.
  CloseGroup(builder.page, list);
  return result;
}

}  // namespace corvane
