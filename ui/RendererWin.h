// The window's drawing resources: Direct2D 1.1, DirectWrite and WIC factories, the
// chosen fonts, the program's images, the render target of the window and the caches
// that belong to it. Paints a Page and measures text for the layout. One per window,
// owned by it, used only on the UI thread, which has initialised COM (STA).
#pragma once

#include <windows.h>

#include <d2d1_1.h>
#include <dwrite.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Page.h"

namespace corvane {

class FileIcons;
class SvgImage;
class TextFormats;

class Renderer : public TextMeasurer {
 public:
  enum class PaintResult {
    Painted,         // the page is on the screen
    Skipped,         // nothing or not everything drawn (no target, a brush failed); try again next paint
    RecreateTarget,  // the device was lost: the target and its caches are gone, invalidate and paint again
  };

  // Starts making the Direct2D factory and choosing the fonts, each on a thread of its
  // own; WIC is made at its first use. A factory that cannot be made leaves the renderer
  // unable to paint (Paint skips) and measuring on its fallbacks.
  Renderer();
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The raw bytes of the RCDATA images "LOGO", "MARK", "MARKDARK" and "MARKSMALL" (SVG
  // documents). MARK (the header and big icons) and MARKSMALL (icons up to 32 pixels)
  // are copied and parsed again on the next paint; no widget draws LOGO or MARKDARK.
  void SetImages(std::string_view logo, std::string_view mark, std::string_view markDark, std::string_view markSmall);

  // Paints `page` into `window`, between the window's BeginPaint and EndPaint. The
  // render target is made on the first call (client size, `dpi` on both axes) and then
  // kept; its DPI and size follow `dpi` and the client area on every call. `hovered`,
  // `pressed` and `focused` are widget indices (-1 for none); `spinnerPhase` is in [0, 1).
  PaintResult Paint(HWND window, unsigned dpi, const Page& page, int hovered, int pressed, int focused,
                    float spinnerPhase);
  // Drops the render target and everything made for it (brush, icons, the mark).
  void ReleaseTarget();

  // Paints `page` into a new 32-bit premultiplied BGRA bitmap of `width` x `height`
  // pixels at `dpi` (rows top-down, 0xAARRGGBB per pixel), with its own device
  // resources; the window's target is untouched. For checks of the drawing and for
  // images of pages. Empty when it cannot.
  std::vector<std::uint32_t> PaintToPixels(unsigned dpi, int width, int height, const Page& page, int hovered,
                                           int pressed, int focused, float spinnerPhase);

  // Makes the big and small window icons for `dpi` from the mark (MARKSMALL for sizes
  // up to 32 pixels when present, else MARK). The caller owns and destroys them. False
  // (and both null) when SVG cannot be drawn or the mark is missing: keep the class icon.
  bool MakeWindowIcons(HWND window, unsigned dpi, HICON& big, HICON& small);

  // TextMeasurer, with the fonts that painting uses.
  float MeasureTextWidth(std::string_view text, float size, bool bold, FontFamily family) override;
  float MeasureTextHeight(std::string_view text, float size, bool bold, float width) override;

  // The chosen families and whether an icon font exists (without one, the glyphs the
  // pages use are drawn as vector shapes).
  const std::wstring& TextFont() const;
  const std::wstring& IconFont() const;
  bool HasIconFont() const;

 private:
  // The Direct2D factory and what is made from it once.
  struct Graphics {
    Microsoft::WRL::ComPtr<ID2D1Factory1> factory;
    Microsoft::WRL::ComPtr<ID2D1StrokeStyle> roundStroke;
  };

  // Everything made for one render target.
  struct DeviceResources;

  bool EnsureTarget(HWND window, unsigned dpi);
  bool DrawOn(ID2D1RenderTarget* target, DeviceResources& device, unsigned dpi, const Page& page, int hovered,
              int pressed, int focused, float spinnerPhase);
  HICON MakeIcon(int pixels);

  // The fonts are chosen on another thread while the UI thread makes the rest and the
  // window: DirectWrite reads the system's font collection for the choice, and the
  // first measuring loads the font files. The first use waits for them (Formats).
  // The Direct2D factory is made on a third (loading Direct2D loads the graphics stack);
  // the first paint or icon waits for it (Drawing, Factory). Each thread writes only
  // its own member, which is read only once its future is ready; the futures, declared
  // after them, end first and wait for the threads.
  void ChooseAndLoadFonts();
  void MakeGraphics();
  TextFormats& Formats() const;
  const Graphics& Drawing() const;
  ID2D1Factory1* Factory() const;
  std::unique_ptr<TextFormats> formats_;
  Graphics graphics_;
  mutable std::future<void> fontsReady_;
  mutable std::future<void> graphicsReady_;
  // WIC is made at its first use: only file icons and bitmaps need it, which the first
  // page may not have.
  IWICImagingFactory* Imaging() const;
  mutable Microsoft::WRL::ComPtr<IWICImagingFactory> imaging_;
  std::string mark_;
  std::string markSmall_;

  Microsoft::WRL::ComPtr<ID2D1HwndRenderTarget> target_;
  HWND targetWindow_ = nullptr;
  std::unique_ptr<DeviceResources> device_;
};

}  // namespace corvane
