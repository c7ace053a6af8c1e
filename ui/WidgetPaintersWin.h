// Painters for each widget kind, used by the page painter. Each draws one widget in
// its state with the context's target and shared brush. UI thread only.
#pragma once

#include "ui/DrawContextWin.h"

namespace corvane {

// Cards, boxes and every kind without a painter of its own.
void PaintBox(DrawContext& context, const Widget& widget);
void PaintRule(DrawContext& context, const Widget& widget);
void PaintText(DrawContext& context, const Widget& widget);
void PaintLink(DrawContext& context, const Widget& widget, WidgetState state);
void PaintGlyphWidget(DrawContext& context, const Widget& widget);
void PaintFocusRing(DrawContext& context, const Widget& widget);

void PaintButton(DrawContext& context, const Widget& widget, WidgetState state);
void PaintRoundButton(DrawContext& context, const Widget& widget, WidgetState state);
void PaintCaptionButton(DrawContext& context, const Widget& widget, WidgetState state);

void PaintFileIcon(DrawContext& context, const Widget& widget);
// False when a brush could not be made: the page stops painting.
bool PaintMark(DrawContext& context, const Widget& widget);
bool PaintSpinner(DrawContext& context, const Widget& widget);

}  // namespace corvane
