// Turns the model's view into a page of widgets, 380 DIPs wide. A pure function of
// its inputs; every text is translated while the page is built. UI thread.
#pragma once

#include "ui/ManagerView.h"
#include "ui/Page.h"

namespace corvane {

struct PageLayoutInput {
  const ManagerView& view;
  bool dark = false;
  int scrollOffset = 0;
  float availableHeight = 0;
};

Page LayoutPage(const PageLayoutInput& input, TextMeasurer& measurer);

}  // namespace corvane
