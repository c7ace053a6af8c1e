// A folder of its own under the user's temporary folder for one test, removed with
// everything in it (read-only files included) when the object goes.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <string_view>

#include "installer/FileTreeWin.h"

namespace corvane::testing {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::wstring_view namePrefix = L"corvane-test-") {
    static std::atomic<int> made{0};
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    path_ = std::wstring(temp, length) + std::wstring(namePrefix) + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++made);
    static_cast<void>(RemoveTree(path_));
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~ScratchFolder() { static_cast<void>(RemoveTree(path_)); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, without a trailing separator.
  const std::wstring& Path() const { return path_; }
  // A path inside it.
  std::wstring operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }

 private:
  std::wstring path_;
};

}  // namespace corvane::testing
