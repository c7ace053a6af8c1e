// The shell icons of files (an Illustrator's executable on its card) as Direct2D
// bitmaps, cached by path and pixel size for one render target. UI thread only, with
// COM initialised.
#pragma once

#include <d2d1.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <map>
#include <string>
#include <utility>

namespace corvane {

class FileIcons {
 public:
  // The icon of `path` (the stock application icon when the file gives none) at
  // `pixels` square, as a bitmap of `target`; null when not even the stock icon can be
  // made. Failures are cached too, so a missing icon costs one attempt per target.
  ID2D1Bitmap* Get(ID2D1RenderTarget* target, IWICImagingFactory* imaging, const std::u16string& path, int pixels);

 private:
  std::map<std::pair<std::u16string, int>, Microsoft::WRL::ComPtr<ID2D1Bitmap>> bitmaps_;
};

}  // namespace corvane
