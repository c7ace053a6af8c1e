// Paints a whole page onto a render target between BeginDraw and EndDraw: the ground,
// every widget in list order in its state, then the focus ring. UI thread only.
#pragma once

#include "ui/DrawContextWin.h"

namespace corvane {

// `hovered`, `pressed` and `focused` are widget indices, -1 for none. False when
// painting stopped early because a brush could not be made.
bool PaintPage(DrawContext& context, const Page& page, int hovered, int pressed, int focused);

}  // namespace corvane
