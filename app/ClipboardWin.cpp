#include "app/ClipboardWin.h"

#include <cstring>
#include <string>

#include "support/TextConversionWin.h"

namespace corvane {
namespace {

// A movable block with the text and its terminating zero; nullptr on failure.
HGLOBAL MakeTextBlock(const std::wstring& wide) {
  const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (block == nullptr) return nullptr;
  void* memory = GlobalLock(block);
  if (memory == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(memory, wide.c_str(), bytes);
  GlobalUnlock(block);
  return block;
}

}  // namespace

bool CopyToClipboard(HWND owner, std::string_view text) {
  if (text.empty()) return false;
  const std::wstring wide = Utf8ToWide(text);
  if (!OpenClipboard(owner)) return false;
  bool copied = false;
  if (EmptyClipboard()) {
    HGLOBAL block = MakeTextBlock(wide);
    if (block != nullptr) {
      copied = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
      if (!copied) GlobalFree(block);  // still ours when setting failed
    }
  }
  CloseClipboard();
  return copied;
}

}  // namespace corvane
