/*
 * Makes a WIC bitmap with a Direct2D render target drawing into it, and reads the drawn pixels
 * back as 32-bit values.
 */
#include "ui/BitmapTargetWin.h"

#include <d2d1_1.h>

namespace corvane {

BitmapTarget MakeBitmapTarget(ID2D1Factory1* factory, IWICImagingFactory* imaging, int width, int height, float dpi) {
  BitmapTarget result;
  // Bad input returns an empty result, which tests false.
  if (factory == nullptr || imaging == nullptr || width <= 0 || height <= 0) return result;
  if (FAILED(imaging->CreateBitmap(static_cast<UINT>(width), static_cast<UINT>(height), GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapCacheOnLoad, result.bitmap.GetAddressOf()))) {
    // Returning `{}` also releases the bitmap, so a caller never gets a bitmap without a target.
    return {};
  }
  // B8G8R8A8 premultiplied matches the bitmap's 32bppPBGRA pixels; `dpi` sets how many pixels a
  // DIP covers.
  const D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties(
      D2D1_RENDER_TARGET_TYPE_DEFAULT, D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED),
      dpi, dpi);
  if (FAILED(factory->CreateWicBitmapRenderTarget(result.bitmap.Get(), &properties, result.target.GetAddressOf()))) {
    return {};
  }
  result.target->SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE);
  return result;
}

std::vector<std::uint32_t> ReadPixels(IWICBitmap* bitmap, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Rows are packed at 4 bytes per pixel. Each pixel's bytes B, G, R, A read as a little-endian
  // 32-bit value give 0xAARRGGBB, still premultiplied.
  const UINT stride = static_cast<UINT>(width) * 4;
  // A null rectangle copies the whole bitmap, so `width` and `height` must be the bitmap's own
  // size.
  if (FAILED(bitmap->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size() * 4),
                                reinterpret_cast<BYTE*>(pixels.data())))) {
    return {};
  }
  return pixels;
}

}  // namespace corvane
