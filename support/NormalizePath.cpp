#include "support/NormalizePath.h"

namespace corvane {

std::wstring NormalizePath(std::wstring_view path) {
  std::wstring normal(path);
  for (wchar_t& c : normal) {
    if (c == L'/') c = L'\\';
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  while (normal.size() > 3 && normal.back() == L'\\') normal.pop_back();
  return normal;
}

bool SamePath(std::wstring_view a, std::wstring_view b) { return NormalizePath(a) == NormalizePath(b); }

}  // namespace corvane
