// The pieces the page layouts are built from: notices, text buttons, filled buttons,
// spinners and section titles, each placed at a given position. Portable; UI thread.
#pragma once

#include <string_view>
#include <vector>

#include "ui/ManagerView.h"
#include "ui/Page.h"
#include "ui/Palette.h"

namespace corvane {

// What every layout step needs: the page being built, the measurer and the palette.
struct PageBuilder {
  Page& page;
  TextMeasurer& measurer;
  const Palette& palette;
};

inline constexpr char16_t kRefreshGlyph = 0xE72C;
inline constexpr char16_t kUpArrowGlyph = 0xE74A;
inline constexpr char16_t kInfoGlyph = 0xE946;

// A notice box with a tone glyph (a spinner when busy) and wrapped 13-DIP text;
// returns its height.
float AddNotice(PageBuilder& builder, float x, float y, float width, std::string_view text, NoticeTone tone, bool busy);

struct TextButtonContent {
  std::string_view text;
  float size = 12;
  bool bold = false;
  char16_t glyph = 0;
  int color = 0;
  int action = 0;
  int param = -1;
  bool enabled = true;
};
// A plain button whose width follows its label (and glyph); returns the width.
float TextButtonWidth(TextMeasurer& measurer, const TextButtonContent& content);
Widget& AddTextButton(PageBuilder& builder, float x, float y, float height, const TextButtonContent& content);

struct FilledButtonContent {
  std::string_view text;
  float size = 13;
  bool bold = true;
  int style = kPrimaryButton;
  char16_t glyph = 0;
  int action = 0;
  int param = -1;
  bool enabled = true;
};
// A primary or secondary button, as wide as its label plus 28 (plus the glyph's room).
float FilledButtonWidth(TextMeasurer& measurer, const FilledButtonContent& content);
Widget& AddFilledButton(PageBuilder& builder, WidgetRect rect, const FilledButtonContent& content);

// Filled buttons side by side from `left`, `gap` apart, 32 high; a button that would
// pass `right` starts a new line at `left`, 6 below the last. Returns the bottom of the
// last line (`y` when there are no buttons).
float AddButtonLines(PageBuilder& builder, float left, float right, float y, float gap,
                     const std::vector<FilledButtonContent>& buttons);

Widget& AddSpinner(Page& page, float x, float y, float side);

// "Illustrator" above a card list at x 16, muted and bold, on one line `width` wide;
// returns its height.
float AddSectionTitle(PageBuilder& builder, float y, float width);

}  // namespace corvane
