#include "ui/RendererWin.h"

#include <d2d1_1.h>

#include <algorithm>

#include "support/StartupTimelineWin.h"
#include "support/TextConversionWin.h"
#include "ui/BitmapTargetWin.h"
#include "ui/DeviceResourcesWin.h"
#include "ui/GraphicsFunctionsWin.h"
#include "ui/PagePainterWin.h"
#include "ui/TextFormatsWin.h"

namespace corvane {

using Microsoft::WRL::ComPtr;

namespace {

constexpr float kMissingFormatLineFactor = 1.33f;

float DpiOf(unsigned dpi) { return dpi == 0 ? 96.0f : static_cast<float>(dpi); }

D2D1_SIZE_U ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return D2D1::SizeU(static_cast<UINT32>(std::max<LONG>(client.right - client.left, 0)),
                     static_cast<UINT32>(std::max<LONG>(client.bottom - client.top, 0)));
}

ComPtr<ID2D1Factory1> MakeFactory() {
  ComPtr<ID2D1Factory1> factory;
  const D2D1_FACTORY_OPTIONS options{D2D1_DEBUG_LEVEL_NONE};
  if (FAILED(corvane::D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory1), &options,
                               reinterpret_cast<void**>(factory.GetAddressOf())))) {
    return nullptr;
  }
  return factory;
}

ComPtr<IDWriteFactory> MakeWriteFactory() {
  ComPtr<IDWriteFactory> factory;
  if (FAILED(corvane::DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                 reinterpret_cast<IUnknown**>(factory.GetAddressOf())))) {
    return nullptr;
  }
  return factory;
}

ComPtr<IWICImagingFactory> MakeImagingFactory() {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.GetAddressOf())))) {
    return nullptr;
  }
  return factory;
}

ComPtr<ID2D1StrokeStyle> MakeRoundStroke(ID2D1Factory1* factory) {
  ComPtr<ID2D1StrokeStyle> style;
  if (factory == nullptr) return style;
  const D2D1_STROKE_STYLE_PROPERTIES properties = D2D1::StrokeStyleProperties(
      D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_ROUND, D2D1_CAP_STYLE_ROUND, D2D1_LINE_JOIN_ROUND);
  factory->CreateStrokeStyle(&properties, nullptr, 0, style.GetAddressOf());
  return style;
}

}  // namespace

// The text formats with their fonts chosen, and the text font's files loaded by
// measuring once in each weight the pages use.
void Renderer::ChooseAndLoadFonts() {
  formats_ = std::make_unique<TextFormats>(MakeWriteFactory());
  for (const bool bold : {false, true}) {
    static_cast<void>(formats_->Width(L"Tovalin Illustrator", formats_->Text(FontFamily::Text, bold, 14.0f)));
  }
}

void Renderer::MakeGraphics() {
  graphics_.factory = MakeFactory();
  graphics_.roundStroke = MakeRoundStroke(graphics_.factory.Get());
}

// Both on threads of their own, through one member function type: one instantiation of
// the asynchronous call for the two.
Renderer::Renderer()
    : fontsReady_(std::async(std::launch::async, &Renderer::ChooseAndLoadFonts, this)),
      graphicsReady_(std::async(std::launch::async, &Renderer::MakeGraphics, this)),
      device_(std::make_unique<DeviceResources>()) {}

const Renderer::Graphics& Renderer::Drawing() const {
  if (graphicsReady_.valid()) graphicsReady_.get();
  return graphics_;
}

ID2D1Factory1* Renderer::Factory() const { return Drawing().factory.Get(); }

IWICImagingFactory* Renderer::Imaging() const {
  if (!imaging_) imaging_ = MakeImagingFactory();
  return imaging_.Get();
}

TextFormats& Renderer::Formats() const {
  if (fontsReady_.valid()) fontsReady_.get();
  return *formats_;
}

Renderer::~Renderer() = default;

void Renderer::SetImages(std::string_view /*logo*/, std::string_view mark, std::string_view /*markDark*/,
                         std::string_view markSmall) {
  mark_ = std::string(mark);
  markSmall_ = std::string(markSmall);
  device_->mark = SvgImage();
}

const std::wstring& Renderer::TextFont() const { return Formats().TextFont(); }
const std::wstring& Renderer::IconFont() const { return Formats().IconFont(); }
bool Renderer::HasIconFont() const { return Formats().HasIconFont(); }

float Renderer::MeasureTextWidth(std::string_view text, float size, bool bold, FontFamily family) {
  return Formats().Width(Utf8ToWide(text), Formats().Text(family, bold, size));
}

float Renderer::MeasureTextHeight(std::string_view text, float size, bool bold, float width) {
  return Formats().Height(Utf8ToWide(text), Formats().Text(FontFamily::Text, bold, size), width,
                          size * kMissingFormatLineFactor);
}

void Renderer::ReleaseTarget() {
  device_ = std::make_unique<DeviceResources>();
  target_.Reset();
  targetWindow_ = nullptr;
}

bool Renderer::EnsureTarget(HWND window, unsigned dpi) {
  if (target_ && targetWindow_ == window) return true;
  ReleaseTarget();
  const float dots = DpiOf(dpi);
  const D2D1_RENDER_TARGET_PROPERTIES properties =
      D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, D2D1::PixelFormat(), dots, dots);
  const D2D1_HWND_RENDER_TARGET_PROPERTIES windowProperties =
      D2D1::HwndRenderTargetProperties(window, ClientSize(window));
  if (FAILED(Factory()->CreateHwndRenderTarget(&properties, &windowProperties, target_.GetAddressOf()))) {
    target_.Reset();
    return false;
  }
  targetWindow_ = window;
  return true;
}

Renderer::PaintResult Renderer::Paint(HWND window, unsigned dpi, const Page& page, int hovered, int pressed,
                                      int focused, float spinnerPhase) {
  if (Factory() == nullptr || window == nullptr || !EnsureTarget(window, dpi)) return PaintResult::Skipped;
  MarkStartup("render target created");
  const float dots = DpiOf(dpi);
  target_->SetDpi(dots, dots);
  const D2D1_SIZE_U size = ClientSize(window);
  target_->Resize(&size);
  target_->BeginDraw();
  const bool drawn = DrawOn(target_.Get(), *device_, dpi, page, hovered, pressed, focused, spinnerPhase);
  const HRESULT ended = target_->EndDraw();
  MarkStartup("first page drawn");
  if (ended == static_cast<HRESULT>(D2DERR_RECREATE_TARGET)) {
    ReleaseTarget();
    return PaintResult::RecreateTarget;
  }
  return drawn && SUCCEEDED(ended) ? PaintResult::Painted : PaintResult::Skipped;
}

bool Renderer::DrawOn(ID2D1RenderTarget* target, DeviceResources& device, unsigned dpi, const Page& page,
                      int hovered, int pressed, int focused, float spinnerPhase) {
  if (!device.brush &&
      FAILED(target->CreateSolidColorBrush(D2D1::ColorF(0, 1.0f), device.brush.GetAddressOf()))) {
    device.brush.Reset();
    return false;
  }
  DrawContext context;
  context.factory = Factory();
  context.target = target;
  context.brush = device.brush.Get();
  context.roundStroke = Drawing().roundStroke.Get();
  context.imaging = Imaging();
  context.formats = &Formats();
  context.icons = &device.icons;
  context.mark = &device.mark;
  context.markBytes = mark_;
  context.dark = page.dark;
  context.dpi = DpiOf(dpi);
  context.spinnerPhase = spinnerPhase;
  return PaintPage(context, page, hovered, pressed, focused);
}

std::vector<std::uint32_t> Renderer::PaintToPixels(unsigned dpi, int width, int height, const Page& page,
                                                   int hovered, int pressed, int focused, float spinnerPhase) {
  BitmapTarget bitmap = MakeBitmapTarget(Factory(), Imaging(), width, height, DpiOf(dpi));
  if (!bitmap) return {};
  DeviceResources device;
  bitmap.target->BeginDraw();
  const bool drawn = DrawOn(bitmap.target.Get(), device, dpi, page, hovered, pressed, focused, spinnerPhase);
  if (FAILED(bitmap.target->EndDraw()) || !drawn) return {};
  return ReadPixels(bitmap.bitmap.Get(), width, height);
}

}  // namespace corvane
