/*
 * Reads a file's version resource into memory, takes the file version from its fixed part, then
 * the product name from the string table of the first listed translation. Every lookup goes
 * through VerQueryValueW on the same buffer, whose pointers point into it, so the buffer must
 * outlive them.
 */
#include "illustrator/VersionInfoWin.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "support/TextConversionWin.h"
#include "illustrator/VersionFunctionsWin.h"

namespace corvane {
namespace {

// One entry of the Translation table: the two words that, as eight hex digits, name a string
// table.
struct LanguageAndCodePage {
  WORD language;
  WORD codePage;
};

// Only three parts: 0x001D0002 and 0x00010000 give "29.2.1".
std::string FileVersionText(const VS_FIXEDFILEINFO& fixed) {
  return std::to_string(HIWORD(fixed.dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed.dwFileVersionMS)) + "." +
         std::to_string(HIWORD(fixed.dwFileVersionLS));
}

bool ReadFixedInfo(const std::vector<BYTE>& resource, VS_FIXEDFILEINFO& fixed) {
  void* value = nullptr;
  UINT size = 0;
  // The root block holds the fixed info; a block shorter than the structure counts as absent.
  if (!VerQueryValueW(resource.data(), L"\\", &value, &size) || value == nullptr || size < sizeof(VS_FIXEDFILEINFO)) {
    return false;
  }
  fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
  return true;
}

// The ProductName of the first translation, or empty.
std::string ReadProductName(const std::vector<BYTE>& resource) {
  void* value = nullptr;
  UINT size = 0;
  if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &value, &size) || value == nullptr ||
      size < sizeof(LanguageAndCodePage)) {
    return {};
  }
  const auto* first = static_cast<const LanguageAndCodePage*>(value);
  wchar_t query[64];
  // Lower-case hex, four digits each: language 0x0409 with code page 0x04B0 gives
  // "\StringFileInfo\040904b0\ProductName".
  std::swprintf(query, std::size(query), L"\\StringFileInfo\\%04x%04x\\ProductName", first->language, first->codePage);
  value = nullptr;
  size = 0;
  if (!VerQueryValueW(resource.data(), query, &value, &size) || value == nullptr || size == 0) return {};
  // The text ends at its NUL, at the length given, or at the end of the resource,
  // whichever comes first: a damaged resource must not lead the read past it.
  const auto* text = static_cast<const wchar_t*>(value);
  const auto* resourceEnd = reinterpret_cast<const wchar_t*>(resource.data() + resource.size());
  // A pointer outside the buffer gives no name rather than a read of other memory.
  if (text < reinterpret_cast<const wchar_t*>(resource.data()) || text >= resourceEnd) return {};
  // For a text 40 characters before the buffer's end with a size of 100, at most 40 characters are
  // read.
  const std::size_t limit = std::min<std::size_t>(size, static_cast<std::size_t>(resourceEnd - text));
  return WideToUtf8(std::wstring_view(text, wcsnlen(text, limit)));
}

}  // namespace

bool ReadVersionInfo(const std::wstring& path, std::string& version, std::string& productName) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  // Zero means there is no version resource or the file can't be read; the outputs stay untouched.
  if (size == 0) return false;
  std::vector<BYTE> resource(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, resource.data())) return false;
  VS_FIXEDFILEINFO fixed{};
  if (!ReadFixedInfo(resource, fixed)) return false;
  version = FileVersionText(fixed);
  // A missing product name still counts as success, with `productName` set to empty.
  productName = ReadProductName(resource);
  return true;
}

}  // namespace corvane
