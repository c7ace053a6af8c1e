/*
 * Draws a circular arc as one open, hollow figure. The sweep is split into equal pieces of at most
 * a quarter turn, and each piece becomes one cubic Bézier through Segment. A negative sweep runs
 * the pieces the other way.
 */
#include "ui/ArcPathWin.h"

#include <algorithm>
#include <cmath>

namespace corvane {

using Microsoft::WRL::ComPtr;

namespace {

// A quarter turn, pi / 2 radians.
constexpr float kQuarterTurn = 1.57079632679f;

D2D1_POINT_2F OnCircle(D2D1_POINT_2F centre, float radius, float angle) {
  return D2D1::Point2F(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
}

// One Bézier for at most a quarter turn: the control points lie on the tangents at
// 4/3 tan(angle / 4) of the radius, which keeps the curve within 0.03 % of the circle.
D2D1_BEZIER_SEGMENT Segment(D2D1_POINT_2F centre, float radius, float from, float to) {
  // Example for a quarter turn: tan(pi / 8) is about 0.4142, so reach is about 0.5523 of the
  // radius. A negative span gives a negative reach, which flips the control points with it.
  const float reach = 4.0f / 3.0f * std::tan((to - from) / 4) * radius;
  const D2D1_POINT_2F start = OnCircle(centre, radius, from);
  const D2D1_POINT_2F end = OnCircle(centre, radius, to);
  // (-sin, cos) is the tangent at an angle; the first control point goes forward from the start,
  // and the second goes back from the end.
  return D2D1::BezierSegment(D2D1::Point2F(start.x - reach * std::sin(from), start.y + reach * std::cos(from)),
                             D2D1::Point2F(end.x + reach * std::sin(to), end.y - reach * std::cos(to)), end);
}

}  // namespace

ComPtr<ID2D1PathGeometry> MakeArcPath(ID2D1Factory* factory, D2D1_POINT_2F centre, float radius, float from,
                                      float sweep) {
  ComPtr<ID2D1PathGeometry> path;
  ComPtr<ID2D1GeometrySink> sink;
  if (factory == nullptr || FAILED(factory->CreatePathGeometry(path.GetAddressOf())) ||
      FAILED(path->Open(sink.GetAddressOf()))) {
    return nullptr;
  }
  // Example: a sweep of 3.5 radians gives ceil(3.5 / 1.5708) = 3 segments of about 1.167 each. A
  // zero sweep still makes one segment.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kQuarterTurn)));
  const float step = sweep / static_cast<float>(segments);
  sink->BeginFigure(OnCircle(centre, radius, from), D2D1_FIGURE_BEGIN_HOLLOW);
  for (int i = 0; i < segments; ++i) {
    const float start = from + step * static_cast<float>(i);
    sink->AddBezier(Segment(centre, radius, start, start + step));
  }
  // The figure is left open, so no chord joins the arc's ends.
  sink->EndFigure(D2D1_FIGURE_END_OPEN);
  if (FAILED(sink->Close())) return nullptr;
  return path;
}

}  // namespace corvane
