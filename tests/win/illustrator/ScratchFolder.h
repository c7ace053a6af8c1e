// Helpers that lay out an Illustrator computer in a test's scratch folder: folders,
// copies of the built stand-ins, preferences files.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/win/common/ScratchFolder.h"

namespace corvane::testing {

// Makes the folder and its parents; true when it exists afterwards.
inline bool MakeFolder(const std::wstring& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return std::filesystem::is_directory(path, ignored);
}

// Copies a built stand-in to `target`, making the target's folders.
inline bool CopyStandIn(const char* fixture, const std::wstring& target) {
  MakeFolder(std::filesystem::path(target).parent_path().wstring());
  const std::string source(fixture);
  return CopyFileW(std::wstring(source.begin(), source.end()).c_str(), target.c_str(), FALSE) != 0;
}

// An installation folder with the stand-in as its program file.
inline bool MakeInstallation(const char* fixture, const std::wstring& folder) {
  return CopyStandIn(fixture, folder + L"\\Support Files\\Contents\\Windows\\Illustrator.exe");
}

// Writes bytes to a new file, making its folders.
inline bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  MakeFolder(std::filesystem::path(path).parent_path().wstring());
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

}  // namespace corvane::testing
