// The window's big and small icons, drawn from the product mark for the window's DPI.
#include <d2d1_1.h>

#include <cstdint>
#include <span>
#include <vector>

#include "ui/BitmapTargetWin.h"
#include "ui/GdiHandlesWin.h"
#include "ui/IconPixels.h"
#include "ui/RendererWin.h"
#include "ui/SvgImageWin.h"

namespace corvane {

namespace {

constexpr int kSmallMarkLimit = 32;  // up to this many pixels the simplified mark reads better

// The mark drawn at `pixels` square, premultiplied; empty when SVG cannot be drawn.
std::vector<std::uint32_t> DrawMark(ID2D1Factory1* factory, IWICImagingFactory* imaging, std::string_view svg,
                                    int pixels) {
  BitmapTarget bitmap = MakeBitmapTarget(factory, imaging, pixels, pixels, 96);
  if (!bitmap) return {};
  SvgImage image;
  bitmap.target->BeginDraw();
  bitmap.target->Clear(D2D1::ColorF(0, 0.0f));
  const bool drawn = image.Draw(bitmap.target.Get(), svg, 0, 0, static_cast<float>(pixels));
  if (FAILED(bitmap.target->EndDraw()) || !drawn) return {};
  return ReadPixels(bitmap.bitmap.Get(), pixels, pixels);
}

// A top-down 32-bit DIB section with the straight-alpha `pixels`.
UniqueBitmap ColourBitmap(std::span<const std::uint32_t> pixels, int size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || bits == nullptr) return UniqueBitmap();
  std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
  return bitmap;
}

HICON IconFromPixels(std::vector<std::uint32_t> pixels, int size) {
  Unpremultiply(pixels);
  UniqueBitmap colour = ColourBitmap(pixels, size);
  // The mask is ignored for 32-bit icons with alpha, but CreateIconIndirect wants one.
  UniqueBitmap mask(CreateBitmap(size, size, 1, 1, nullptr));
  if (!colour || !mask) return nullptr;
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mask.Get();
  info.hbmColor = colour.Get();
  return CreateIconIndirect(&info);  // copies both bitmaps
}

}  // namespace

HICON Renderer::MakeIcon(int pixels) {
  if (pixels <= 0) return nullptr;
  const std::string& svg = pixels <= kSmallMarkLimit && !markSmall_.empty() ? markSmall_ : mark_;
  std::vector<std::uint32_t> drawn = DrawMark(Factory(), Imaging(), svg, pixels);
  if (drawn.empty()) return nullptr;
  return IconFromPixels(std::move(drawn), pixels);
}

bool Renderer::MakeWindowIcons(HWND /*window*/, unsigned dpi, HICON& big, HICON& small) {
  big = nullptr;
  small = nullptr;
  const UINT dots = dpi == 0 ? 96 : dpi;
  UniqueIcon bigIcon(MakeIcon(GetSystemMetricsForDpi(SM_CXICON, dots)));
  UniqueIcon smallIcon(MakeIcon(GetSystemMetricsForDpi(SM_CXSMICON, dots)));
  if (!bigIcon || !smallIcon) return false;
  big = bigIcon.Release();
  small = smallIcon.Release();
  return true;
}

}  // namespace corvane
