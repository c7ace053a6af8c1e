// A folder of its own under the user's temporary folder for one test, removed with
// everything in it when the object goes. Helpers lay out an Illustrator computer in
// it: folders, copies of the built stand-ins, preferences files.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    static int made = 0;
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    path_ = std::wstring(temp, length) + L"corvane-illustrator-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++made);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_, ignored);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, without a trailing separator.
  const std::wstring& Path() const { return path_; }
  // A path inside it.
  std::wstring operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }

 private:
  std::wstring path_;
};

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
