// Stand-ins for the icon-font glyphs the pages use, drawn as simple strokes and dots,
// for systems that have neither icon font (Wine, stripped-down Windows images): without
// them the language, caption and notice icons would be blank. UI thread only.
#pragma once

#include <span>

#include "ui/DrawContextWin.h"

namespace corvane {

// The glyphs that have a vector stand-in.
std::span<const char16_t> VectorGlyphs();

// Draws the stand-in of `glyph` in an em square of `size` centred in `box`; false when
// there is none for that glyph (nothing is drawn then).
bool DrawVectorGlyph(DrawContext& context, char16_t glyph, const WidgetRect& box, float size, Ink ink);

}  // namespace corvane
