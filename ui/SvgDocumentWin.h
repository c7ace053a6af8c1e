// The Direct2D SVG interfaces, which mingw-w64's headers do not have (they stop at
// d2d1_1.h). Declared here from Microsoft's published d2d1_2.h, d2d1_3.h and d2d1svg.h
// so that a render target can draw the product mark.
//
// Calls go through the vtable, so every interface between ID2D1DeviceContext and
// ID2D1DeviceContext5 is declared method for method, in the published order, even
// though only CreateSvgDocument and DrawSvgDocument are called. The methods that are
// never called keep their names and slot but take opaque pointers for types that
// mingw-w64 lacks. Overloads of base-class names get a using-declaration, as in the
// published headers; each interface declares at most one virtual of any name, so the
// slot order is the declaration order for both compilers.
#pragma once

#include <d2d1_1.h>
#include <objidl.h>

namespace corvane::d2d {

// {86B88E4D-AFA4-4D7B-88E4-68A51C4A0AEC}
inline constexpr IID kIidSvgDocument = {0x86b88e4d, 0xafa4, 0x4d7b, {0x88, 0xe4, 0x68, 0xa5, 0x1c, 0x4a, 0x0a, 0xec}};
// {D37F57E4-6908-459F-A199-E72F24F79987}
inline constexpr IID kIidDeviceContext1 = {0xd37f57e4, 0x6908, 0x459f, {0xa1, 0x99, 0xe7, 0x2f, 0x24, 0xf7, 0x99, 0x87}};
// {394EA6A3-0C34-4321-950B-6CA20F0BE6C7}
inline constexpr IID kIidDeviceContext2 = {0x394ea6a3, 0x0c34, 0x4321, {0x95, 0x0b, 0x6c, 0xa2, 0x0f, 0x0b, 0xe6, 0xc7}};
// {235A7496-8351-414C-BCD4-6672AB2D8E00}
inline constexpr IID kIidDeviceContext3 = {0x235a7496, 0x8351, 0x414c, {0xbc, 0xd4, 0x66, 0x72, 0xab, 0x2d, 0x8e, 0x00}};
// {8C427831-3D90-4476-B647-C4FAE349E4DB}
inline constexpr IID kIidDeviceContext4 = {0x8c427831, 0x3d90, 0x4476, {0xb6, 0x47, 0xc4, 0xfa, 0xe3, 0x49, 0xe4, 0xdb}};
// {7836D248-68CC-4DF6-B9E8-DE991BF62EB7}
inline constexpr IID kIidDeviceContext5 = {0x7836d248, 0x68cc, 0x4df6, {0xb9, 0xe8, 0xde, 0x99, 0x1b, 0xf6, 0x2e, 0xb7}};

// COM interfaces have no virtual destructor by design: objects are released, never deleted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// A parsed SVG document. Only drawn whole, so none of its own methods are declared
// (they would follow ID2D1Resource: SetViewportSize, GetViewportSize, SetRoot, ...).
struct ID2D1SvgDocument : public ID2D1Resource {};

// d2d1_2.h
struct ID2D1DeviceContext1 : public ID2D1DeviceContext {
  virtual HRESULT STDMETHODCALLTYPE CreateFilledGeometryRealization(ID2D1Geometry* geometry, FLOAT flatteningTolerance,
                                                                    IUnknown** realization) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateStrokedGeometryRealization(ID2D1Geometry* geometry, FLOAT flatteningTolerance,
                                                                     FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                                                                     IUnknown** realization) = 0;
  virtual void STDMETHODCALLTYPE DrawGeometryRealization(IUnknown* realization, ID2D1Brush* brush) = 0;
};

// d2d1_3.h
struct ID2D1DeviceContext2 : public ID2D1DeviceContext1 {
  virtual HRESULT STDMETHODCALLTYPE CreateInk(const void* startPoint, IUnknown** ink) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateInkStyle(const void* properties, IUnknown** inkStyle) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateGradientMesh(const void* patches, UINT32 patchesCount,
                                                       IUnknown** gradientMesh) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateImageSourceFromWic(IWICBitmapSource* source, UINT32 loadingOptions,
                                                             D2D1_ALPHA_MODE alphaMode, IUnknown** imageSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateLookupTable3D(D2D1_BUFFER_PRECISION precision, const UINT32* extents,
                                                        const BYTE* data, UINT32 dataCount, const UINT32* strides,
                                                        IUnknown** lookupTable) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateImageSourceFromDxgi(IUnknown** surfaces, UINT32 surfaceCount,
                                                              UINT32 colorSpace, UINT32 options,
                                                              IUnknown** imageSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetGradientMeshWorldBounds(IUnknown* gradientMesh, D2D1_RECT_F* bounds) = 0;
  virtual void STDMETHODCALLTYPE DrawInk(IUnknown* ink, ID2D1Brush* brush, IUnknown* inkStyle) = 0;
  virtual void STDMETHODCALLTYPE DrawGradientMesh(IUnknown* gradientMesh) = 0;
  using ID2D1DeviceContext::DrawGdiMetafile;
  virtual void STDMETHODCALLTYPE DrawGdiMetafile(ID2D1GdiMetafile* metafile, const D2D1_RECT_F* destination,
                                                 const D2D1_RECT_F* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateTransformedImageSource(IUnknown* imageSource, const void* properties,
                                                                 IUnknown** transformed) = 0;
};

struct ID2D1DeviceContext3 : public ID2D1DeviceContext2 {
  virtual HRESULT STDMETHODCALLTYPE CreateSpriteBatch(IUnknown** spriteBatch) = 0;
  virtual void STDMETHODCALLTYPE DrawSpriteBatch(IUnknown* spriteBatch, UINT32 startIndex, UINT32 spriteCount,
                                                 ID2D1Bitmap* bitmap, D2D1_BITMAP_INTERPOLATION_MODE interpolation,
                                                 UINT32 spriteOptions) = 0;
};

struct ID2D1DeviceContext4 : public ID2D1DeviceContext3 {
  virtual HRESULT STDMETHODCALLTYPE CreateSvgGlyphStyle(IUnknown** svgGlyphStyle) = 0;
  using ID2D1RenderTarget::DrawText;
  virtual void STDMETHODCALLTYPE DrawText(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                                          const D2D1_RECT_F* layoutRect, ID2D1Brush* defaultFillBrush,
                                          IUnknown* svgGlyphStyle, UINT32 colorPaletteIndex,
                                          D2D1_DRAW_TEXT_OPTIONS options, DWRITE_MEASURING_MODE measuringMode) = 0;
  using ID2D1RenderTarget::DrawTextLayout;
  virtual void STDMETHODCALLTYPE DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout,
                                                ID2D1Brush* defaultFillBrush, IUnknown* svgGlyphStyle,
                                                UINT32 colorPaletteIndex, D2D1_DRAW_TEXT_OPTIONS options) = 0;
  virtual void STDMETHODCALLTYPE DrawColorBitmapGlyphRun(UINT32 glyphImageFormat, D2D1_POINT_2F baselineOrigin,
                                                         const DWRITE_GLYPH_RUN* glyphRun,
                                                         DWRITE_MEASURING_MODE measuringMode,
                                                         UINT32 bitmapSnapOption) = 0;
  virtual void STDMETHODCALLTYPE DrawSvgGlyphRun(D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun,
                                                 ID2D1Brush* defaultFillBrush, IUnknown* svgGlyphStyle,
                                                 UINT32 colorPaletteIndex, DWRITE_MEASURING_MODE measuringMode) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetColorBitmapGlyphImage(UINT32 glyphImageFormat, D2D1_POINT_2F glyphOrigin,
                                                             IDWriteFontFace* fontFace, FLOAT fontEmSize,
                                                             UINT16 glyphIndex, BOOL isSideways,
                                                             const D2D1_MATRIX_3X2_F* worldTransform, FLOAT dpiX,
                                                             FLOAT dpiY, D2D1_MATRIX_3X2_F* glyphTransform,
                                                             ID2D1Image** glyphImage) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSvgGlyphImage(D2D1_POINT_2F glyphOrigin, IDWriteFontFace* fontFace,
                                                     FLOAT fontEmSize, UINT16 glyphIndex, BOOL isSideways,
                                                     const D2D1_MATRIX_3X2_F* worldTransform,
                                                     ID2D1Brush* defaultFillBrush, IUnknown* svgGlyphStyle,
                                                     UINT32 colorPaletteIndex, D2D1_MATRIX_3X2_F* glyphTransform,
                                                     ID2D1CommandList** glyphImage) = 0;
};

struct ID2D1DeviceContext5 : public ID2D1DeviceContext4 {
  // A document from an SVG stream, laid out for a viewport of `viewportSize` DIPs.
  virtual HRESULT STDMETHODCALLTYPE CreateSvgDocument(IStream* inputXmlStream, D2D1_SIZE_F viewportSize,
                                                      ID2D1SvgDocument** svgDocument) = 0;
  // Draws the document at the origin of the current transform.
  virtual void STDMETHODCALLTYPE DrawSvgDocument(ID2D1SvgDocument* svgDocument) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateColorContextFromDxgiColorSpace(UINT32 colorSpace,
                                                                         IUnknown** colorContext) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateColorContextFromSimpleColorProfile(const void* simpleProfile,
                                                                             IUnknown** colorContext) = 0;
};

#pragma GCC diagnostic pop

}  // namespace corvane::d2d
