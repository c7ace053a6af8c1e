// Circular arcs as path geometries, built from cubic Bézier segments rather than
// Direct2D arc segments: Wine's Direct2D does not draw arc segments, and Béziers draw
// the same everywhere. UI thread only.
#pragma once

#include <d2d1.h>
#include <wrl/client.h>

namespace corvane {

// An open figure along the circle of `radius` around `centre`, clockwise (y grows
// downwards) from angle `from` by `sweep` radians; null when it cannot be made.
Microsoft::WRL::ComPtr<ID2D1PathGeometry> MakeArcPath(ID2D1Factory* factory, D2D1_POINT_2F centre, float radius,
                                                      float from, float sweep);

}  // namespace corvane
