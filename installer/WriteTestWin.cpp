#include "installer/WriteTestWin.h"

#include <windows.h>

#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

bool IsExistingFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring ProbeName(const std::wstring& folder) {
  return folder + L"\\.tovalin-write-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(GetTickCount64());
}

// Creates the file and closes it again.
bool CreateProbe(const std::wstring& probe) {
  const KernelHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN, nullptr));
  return static_cast<bool>(file);
}

}  // namespace

bool CanWriteFolder(const std::wstring& path) {
  std::wstring folder = path;
  for (wchar_t& c : folder) {
    if (c == L'/') c = L'\\';
  }
  while (!IsExistingFolder(folder)) {
    const std::size_t last = folder.rfind(L'\\');
    if (last == std::wstring::npos || last <= 2) return false;
    folder.resize(last);
  }
  const std::wstring probe = ProbeName(folder);
  if (!CreateProbe(probe)) return false;
  DeleteFileW(probe.c_str());
  return true;
}

}  // namespace corvane
