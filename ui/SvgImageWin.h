// One SVG image (the product mark) drawn through Direct2D's SVG support, which Windows
// offers from version 1703 on and Wine does not: there the image reports that it cannot
// be drawn and the caller falls back. The parsed document is kept for one render
// target and one size. UI thread only.
#pragma once

#include <d2d1_1.h>
#include <wrl/client.h>

#include <string_view>

#include "ui/SvgDocumentWin.h"

namespace corvane {

class SvgImage {
 public:
  // Draws the SVG `bytes` scaled to the square `side` DIPs wide at (left, top) on
  // `target`; false when it cannot (empty bytes, no SVG support, a document that does
  // not parse), and after the first refusal on a target it does not try again. A
  // SvgImage serves one target: the owner makes a new one when the target changes.
  bool Draw(ID2D1RenderTarget* target, std::string_view bytes, float left, float top, float side);

 private:
  bool Prepare(ID2D1RenderTarget* target, std::string_view bytes, float side);

  Microsoft::WRL::ComPtr<d2d::ID2D1DeviceContext5> context_;
  Microsoft::WRL::ComPtr<d2d::ID2D1SvgDocument> document_;
  float side_ = 0;
  bool unavailable_ = false;
};

}  // namespace corvane
