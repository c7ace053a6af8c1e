#include "ui/SvgImageWin.h"

#include <d2d1_1.h>
#include <shlwapi.h>

namespace corvane {

using Microsoft::WRL::ComPtr;

namespace {

ComPtr<IStream> StreamOver(std::string_view bytes) {
  ComPtr<IStream> stream;
  stream.Attach(SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
  return stream;
}

}  // namespace

bool SvgImage::Prepare(ID2D1RenderTarget* target, std::string_view bytes, float side) {
  if (unavailable_) return false;
  if (bytes.empty() || side <= 0) return false;
  if (!context_ && FAILED(target->QueryInterface(d2d::kIidDeviceContext5,
                                                 reinterpret_cast<void**>(context_.GetAddressOf())))) {
    unavailable_ = true;
    return false;
  }
  if (document_ && side_ == side) return true;
  document_.Reset();
  ComPtr<IStream> stream = StreamOver(bytes);
  if (!stream ||
      FAILED(context_->CreateSvgDocument(stream.Get(), D2D1::SizeF(side, side), document_.GetAddressOf())) ||
      !document_) {
    document_.Reset();
    unavailable_ = true;
    return false;
  }
  side_ = side;
  return true;
}

bool SvgImage::Draw(ID2D1RenderTarget* target, std::string_view bytes, float left, float top, float side) {
  if (!Prepare(target, bytes, side)) return false;
  D2D1_MATRIX_3X2_F saved;
  target->GetTransform(&saved);
  target->SetTransform(D2D1::Matrix3x2F::Translation(left, top) * *D2D1::Matrix3x2F::ReinterpretBaseType(&saved));
  context_->DrawSvgDocument(document_.Get());
  target->SetTransform(saved);
  return true;
}

}  // namespace corvane
