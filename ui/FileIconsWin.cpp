/*
 * Fetches the shell's icon for a file path at a requested pixel size and turns it into a Direct2D
 * bitmap, caching each result. Get looks in the cache keyed by path and size. On a miss, ShellIcon
 * asks the system image list and then SHGetFileInfoW directly, and StockApplicationIcon supplies a
 * fallback; each HICON goes through BitmapOf's WIC conversion. Null bitmaps are stored as well, so
 * a key is converted at most once for the life of the object.
 */
#include "ui/FileIconsWin.h"

#include <windows.h>

#include <commctrl.h>
#include <commoncontrols.h>
#include <shellapi.h>

#include "ui/GdiHandlesWin.h"

namespace corvane {

using Microsoft::WRL::ComPtr;

namespace {

// The smallest system image list whose icons are at least `pixels` wide at 100%.
int ImageListFor(int pixels) {
  // For example 24 pixels picks SHIL_LARGE, whose 32-pixel icons Direct2D then scales down;
  // anything over 48 uses the jumbo list.
  if (pixels <= 16) return SHIL_SMALL;
  if (pixels <= 32) return SHIL_LARGE;
  if (pixels <= 48) return SHIL_EXTRALARGE;
  return SHIL_JUMBO;
}

UniqueIcon IconFromImageList(int index, int pixels) {
  ComPtr<IImageList> list;
  HICON icon = nullptr;
  if (FAILED(SHGetImageList(ImageListFor(pixels), IID_PPV_ARGS(list.GetAddressOf()))) ||
      FAILED(list->GetIcon(index, ILD_TRANSPARENT, &icon))) {
    return UniqueIcon();
  }
  return UniqueIcon(icon);
}

UniqueIcon ShellIcon(const std::u16string& path, int pixels) {
  if (path.empty()) return UniqueIcon();
  // char16_t and wchar_t are both 16-bit UTF-16 units on Windows, so the buffer can be passed as
  // it is.
  const auto* name = reinterpret_cast<const wchar_t*>(path.c_str());
  SHFILEINFOW info{};
  if (SHGetFileInfoW(name, 0, &info, sizeof(info), SHGFI_SYSICONINDEX) != 0) {
    if (UniqueIcon icon = IconFromImageList(info.iIcon, pixels)) return icon;
  }
  // Cleared so the second query does not see fields left by the first.
  info = {};
  const UINT size = pixels <= 16 ? SHGFI_SMALLICON : SHGFI_LARGEICON;
  if (SHGetFileInfoW(name, 0, &info, sizeof(info), SHGFI_ICON | size) != 0) return UniqueIcon(info.hIcon);
  return UniqueIcon();
}

UniqueIcon StockApplicationIcon(int pixels) {
  SHSTOCKICONINFO info{};
  info.cbSize = sizeof(info);
  const UINT size = pixels <= 16 ? SHGSI_SMALLICON : SHGSI_LARGEICON;
  if (SUCCEEDED(SHGetStockIconInfo(SIID_APPLICATION, SHGSI_ICON | size, &info)) && info.hIcon != nullptr) {
    return UniqueIcon(info.hIcon);
  }
  // Some shells answer without an icon. The shared system icon must not be destroyed: hand out a copy.
  return UniqueIcon(CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)));
}

ComPtr<ID2D1Bitmap> BitmapOf(ID2D1RenderTarget* target, IWICImagingFactory* imaging, HICON icon) {
  ComPtr<IWICBitmap> source;
  ComPtr<IWICFormatConverter> converter;
  ComPtr<ID2D1Bitmap> bitmap;
  if (icon == nullptr || imaging == nullptr || FAILED(imaging->CreateBitmapFromHICON(icon, source.GetAddressOf())) ||
      FAILED(imaging->CreateFormatConverter(converter.GetAddressOf())) ||
      FAILED(converter->Initialize(source.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeMedianCut)) ||
      FAILED(target->CreateBitmapFromWicBitmap(converter.Get(), nullptr, bitmap.GetAddressOf()))) {
    return nullptr;
  }
  return bitmap;
}

}  // namespace

ID2D1Bitmap* FileIcons::Get(ID2D1RenderTarget* target, IWICImagingFactory* imaging, const std::u16string& path,
                            int pixels) {
  const auto key = std::make_pair(path, pixels);
  auto found = bitmaps_.find(key);
  if (found != bitmaps_.end()) return found->second.Get();
  // The UniqueIcon temporary lives until the end of this statement, so its HICON is destroyed only
  // after BitmapOf has copied its pixels.
  ComPtr<ID2D1Bitmap> bitmap = BitmapOf(target, imaging, ShellIcon(path, pixels).Get());
  if (!bitmap) bitmap = BitmapOf(target, imaging, StockApplicationIcon(pixels).Get());
  return bitmaps_.emplace(key, std::move(bitmap)).first->second.Get();
}

}  // namespace corvane
