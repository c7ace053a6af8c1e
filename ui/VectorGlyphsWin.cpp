#include "ui/VectorGlyphsWin.h"

#include <d2d1_1.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "ui/ArcPathWin.h"

namespace corvane {

using Microsoft::WRL::ComPtr;

namespace {

// Draws in em units: (0, 0) is the centre of the glyph's square, which spans -0.5 to 0.5.
class GlyphPen {
 public:
  GlyphPen(DrawContext& context, const WidgetRect& box, float size, Ink ink)
      : context_(context),
        centerX_(box.left + box.Width() / 2),
        centerY_(box.top + box.Height() / 2),
        size_(size),
        width_(std::max(size / 12, 1.0f)),
        brush_(BrushOf(context, ink)) {}

  void Line(float x1, float y1, float x2, float y2) {
    context_.target->DrawLine(At(x1, y1), At(x2, y2), brush_, width_, context_.roundStroke);
  }

  void Polyline(std::initializer_list<D2D1_POINT_2F> points, bool closed) {
    ComPtr<ID2D1PathGeometry> path;
    ComPtr<ID2D1GeometrySink> sink;
    if (FAILED(context_.factory->CreatePathGeometry(path.GetAddressOf())) || FAILED(path->Open(sink.GetAddressOf()))) {
      return;
    }
    const D2D1_POINT_2F* point = points.begin();
    sink->BeginFigure(At(point->x, point->y), D2D1_FIGURE_BEGIN_HOLLOW);
    for (++point; point != points.end(); ++point) sink->AddLine(At(point->x, point->y));
    sink->EndFigure(closed ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
    if (SUCCEEDED(sink->Close())) context_.target->DrawGeometry(path.Get(), brush_, width_, context_.roundStroke);
  }

  void Ellipse(float x, float y, float radiusX, float radiusY) {
    context_.target->DrawEllipse(D2D1::Ellipse(At(x, y), radiusX * size_, radiusY * size_), brush_, width_);
  }

  void Circle(float x, float y, float radius) { Ellipse(x, y, radius, radius); }

  void Dot(float x, float y, float radius) {
    const float r = std::max(radius * size_, 0.75f);
    context_.target->FillEllipse(D2D1::Ellipse(At(x, y), r, r), brush_);
  }

  // A clockwise arc of `radius` around (x, y) from angle `from` by `sweep` radians.
  void Arc(float x, float y, float radius, float from, float sweep) {
    ComPtr<ID2D1PathGeometry> path = MakeArcPath(context_.factory, At(x, y), radius * size_, from, sweep);
    if (path) context_.target->DrawGeometry(path.Get(), brush_, width_, context_.roundStroke);
  }

 private:
  D2D1_POINT_2F At(float x, float y) const { return D2D1::Point2F(centerX_ + x * size_, centerY_ + y * size_); }

  DrawContext& context_;
  float centerX_;
  float centerY_;
  float size_;
  float width_;
  ID2D1Brush* brush_;
};

constexpr float kRing = 0.42f;  // the circle of the notice icons and the globe

void Globe(GlyphPen& pen) {
  pen.Circle(0, 0, kRing);
  pen.Ellipse(0, 0, 0.17f, kRing);
  pen.Line(-kRing, 0, kRing, 0);
  pen.Line(-0.36f, -0.21f, 0.36f, -0.21f);
  pen.Line(-0.36f, 0.21f, 0.36f, 0.21f);
}

void Minimize(GlyphPen& pen) { pen.Line(-0.4f, 0, 0.4f, 0); }

void Close(GlyphPen& pen) {
  pen.Line(-0.38f, -0.38f, 0.38f, 0.38f);
  pen.Line(0.38f, -0.38f, -0.38f, 0.38f);
}

void UpArrow(GlyphPen& pen) {
  pen.Line(0, 0.4f, 0, -0.4f);
  pen.Polyline({{-0.32f, -0.08f}, {0, -0.4f}, {0.32f, -0.08f}}, false);
}

void Error(GlyphPen& pen) {
  pen.Circle(0, 0, kRing);
  pen.Line(0, -0.22f, 0, 0.06f);
  pen.Dot(0, 0.2f, 0.055f);
}

void Warning(GlyphPen& pen) {
  pen.Polyline({{0, -0.42f}, {0.46f, 0.38f}, {-0.46f, 0.38f}}, true);
  pen.Line(0, -0.12f, 0, 0.13f);
  pen.Dot(0, 0.25f, 0.05f);
}

void Info(GlyphPen& pen) {
  pen.Circle(0, 0, kRing);
  pen.Line(0, -0.04f, 0, 0.22f);
  pen.Dot(0, -0.19f, 0.055f);
}

void Success(GlyphPen& pen) {
  pen.Circle(0, 0, kRing);
  pen.Polyline({{-0.2f, 0.01f}, {-0.05f, 0.16f}, {0.22f, -0.13f}}, false);
}

void CheckMark(GlyphPen& pen) { pen.Polyline({{-0.38f, 0.02f}, {-0.12f, 0.28f}, {0.4f, -0.26f}}, false); }

void More(GlyphPen& pen) {
  for (float x : {-0.32f, 0.0f, 0.32f}) pen.Dot(x, 0, 0.07f);
}

void OpenInNewWindow(GlyphPen& pen) {
  pen.Polyline({{0.05f, -0.4f}, {-0.4f, -0.4f}, {-0.4f, 0.4f}, {0.4f, 0.4f}, {0.4f, -0.05f}}, false);
  pen.Line(-0.05f, 0.05f, 0.4f, -0.4f);
  pen.Polyline({{0.12f, -0.4f}, {0.4f, -0.4f}, {0.4f, -0.12f}}, false);
}

void Refresh(GlyphPen& pen) {
  // Five sixths of a circle, open at the top right, with the arrowhead at its start.
  pen.Arc(0, 0, 0.38f, -0.5236f, 5.236f);
  pen.Polyline({{0.33f, -0.45f}, {0.33f, -0.19f}, {0.07f, -0.19f}}, false);
}

void Folder(GlyphPen& pen) {
  pen.Polyline({{-0.42f, -0.32f}, {-0.1f, -0.32f}, {0, -0.2f}, {0.42f, -0.2f}, {0.42f, 0.34f}, {-0.42f, 0.34f}},
               true);
  pen.Line(-0.42f, -0.08f, 0.42f, -0.08f);
}

struct Stand {
  char16_t glyph;
  void (*draw)(GlyphPen&);
};

constexpr std::array<Stand, 13> kStands{{
    {u'\xE774', Globe},
    {u'\xE921', Minimize},
    {u'\xE8BB', Close},
    {u'\xE74A', UpArrow},
    {u'\xE783', Error},
    {u'\xE7BA', Warning},
    {u'\xE946', Info},
    {u'\xE930', Success},
    {u'\xE73E', CheckMark},
    {u'\xE712', More},
    {u'\xE8A7', OpenInNewWindow},
    {u'\xE72C', Refresh},
    {u'\xE838', Folder},
}};

constexpr std::array<char16_t, kStands.size()> GlyphList() {
  std::array<char16_t, kStands.size()> glyphs{};
  for (std::size_t i = 0; i < kStands.size(); ++i) glyphs[i] = kStands[i].glyph;
  return glyphs;
}

constexpr std::array<char16_t, kStands.size()> kGlyphs = GlyphList();

}  // namespace

std::span<const char16_t> VectorGlyphs() { return kGlyphs; }

bool DrawVectorGlyph(DrawContext& context, char16_t glyph, const WidgetRect& box, float size, Ink ink) {
  const auto stand = std::find_if(kStands.begin(), kStands.end(), [glyph](const Stand& s) { return s.glyph == glyph; });
  if (stand == kStands.end()) return false;
  GlyphPen pen(context, box, size, ink);
  stand->draw(pen);
  return true;
}

}  // namespace corvane
