// The card list of the pages: one row per Illustrator (or the empty-list tile) inside
// one card, cut to a bottom limit when the page does not fit the screen. Portable.
#pragma once

#include "ui/ManagerView.h"
#include "ui/PageComponents.h"

namespace corvane {

struct CardListPlacement {
  float top = 0;
  bool selection = false;  // the set-up page: a check box in front of each row
  int scrollOffset = 0;    // the first row shown when there is a limit
  float limit = 0;         // the list's lowest bottom edge; 0 for none
};

struct CardListResult {
  float bottom = 0;
  int firstShown = 0;
  bool moreBelow = false;
};

CardListResult AddCardList(PageBuilder& builder, const ManagerView& view, const CardListPlacement& placement);

}  // namespace corvane
