// What the renderer makes for one render target and drops with it. UI thread only.
#pragma once

#include <d2d1.h>
#include <wrl/client.h>

#include "ui/FileIconsWin.h"
#include "ui/RendererWin.h"
#include "ui/SvgImageWin.h"

namespace corvane {

struct Renderer::DeviceResources {
  Microsoft::WRL::ComPtr<ID2D1SolidColorBrush> brush;
  FileIcons icons;
  SvgImage mark;
};

}  // namespace corvane
