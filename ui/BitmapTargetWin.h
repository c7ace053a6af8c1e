// Off-screen drawing into a WIC bitmap: the window icons and page images. UI thread only.
#pragma once

#include <d2d1_1.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstdint>
#include <vector>

namespace corvane {

struct BitmapTarget {
  Microsoft::WRL::ComPtr<IWICBitmap> bitmap;
  Microsoft::WRL::ComPtr<ID2D1RenderTarget> target;
  explicit operator bool() const { return target != nullptr; }
};

// A `width` x `height` 32-bit premultiplied BGRA bitmap and a render target on it that
// works in DIPs at `dpi`, with greyscale text (ClearType needs an opaque target).
BitmapTarget MakeBitmapTarget(ID2D1Factory1* factory, IWICImagingFactory* imaging, int width, int height, float dpi);

// The bitmap's pixels as 0xAARRGGBB, rows top-down; empty on failure.
std::vector<std::uint32_t> ReadPixels(IWICBitmap* bitmap, int width, int height);

}  // namespace corvane
