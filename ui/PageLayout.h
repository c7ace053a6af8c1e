// Turns the model's view into a page of widgets, 380 DIPs wide. A pure function of
// its inputs; every text is translated while the page is built. UI thread.
#pragma once

#include "ui/ManagerView.h"
#include "ui/Page.h"

namespace corvane {

struct PageLayoutInput {
  const ManagerView& view;
  bool dark = false;
  int scrollOffset = 0;       // the first card row to show when the page must be cut
  float availableHeight = 0;  // the height the window may take, in DIPs; 0 for no limit
};

// The page for the view. When it is taller than `availableHeight`, the card list is cut
// to fit, starting at the scroll offset; the page records the first row shown and
// whether rows lie below.
Page LayoutPage(const PageLayoutInput& input, TextMeasurer& measurer);

}  // namespace corvane
