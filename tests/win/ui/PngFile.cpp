/*
 * Writes top-down 32-bit pixels to a PNG file through WIC: it makes a factory, a stream on the
 * file, a PNG encoder and one frame, sets the frame's size and pixel format, writes every row in
 * one call, then commits the frame and the encoder. Each step runs only if all earlier ones
 * succeeded, because the calls are chained with `&&`.
 */
#include "tests/win/ui/PngFile.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

namespace corvane::testing {

using Microsoft::WRL::ComPtr;

bool SavePng(const std::wstring& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  // The format is passed in and out: SetPixelFormat may replace it with one the encoder prefers,
  // and the check after that call rejects any substitute, because the buffer is only valid as
  // BGRA.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // Rows are packed with no padding, so a 380-pixel row is 1520 bytes and the whole buffer is
  // stride × height; a 0xAARRGGBB value on little-endian Windows lies in memory as B, G, R, A
  // bytes.
  const UINT stride = static_cast<UINT>(width) * 4;
  // The first failing call stops the chain and the ComPtrs release whatever was made; the frame
  // must be committed before the encoder.
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
         SUCCEEDED(factory->CreateStream(&stream)) &&
         SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
         SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
         SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat32bppBGRA &&
         SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), stride, stride * static_cast<UINT>(height),
                                      reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(pixels.data())))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace corvane::testing
