#include "installer/WholeFilesWin.h"

#include <windows.h>

#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

// One WriteFile of all bytes; true when every byte was written.
bool WriteAll(HANDLE file, std::string_view bytes) {
  if (bytes.size() > MAXDWORD) return false;
  DWORD written = 0;
  const DWORD size = static_cast<DWORD>(bytes.size());
  return WriteFile(file, bytes.data(), size, &written, nullptr) != FALSE && written == size;
}

bool ReadAll(HANDLE file, std::size_t size, std::string& bytes) {
  bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    DWORD read = 0;
    if (!ReadFile(file, bytes.data() + done, static_cast<DWORD>(size - done), &read, nullptr) || read == 0) {
      return false;
    }
    done += read;
  }
  return true;
}

// Written, flushed and closed (at return) before anyone moves it.
bool WriteFlushed(const std::wstring& path, std::string_view bytes) {
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get()) != FALSE;
}

}  // namespace

WholeFileRead ReadWholeFileTelling(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? WholeFileRead::Missing
                                                                          : WholeFileRead::Failed;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0) return WholeFileRead::Failed;
  if (static_cast<unsigned long long>(size.QuadPart) > kMaxWholeFileBytes) return WholeFileRead::TooLarge;
  if (!ReadAll(file.Get(), static_cast<std::size_t>(size.QuadPart), bytes)) {
    bytes.clear();
    return WholeFileRead::Failed;
  }
  return WholeFileRead::Read;
}

bool ReadWholeFile(const std::wstring& path, std::string& bytes) {
  return ReadWholeFileTelling(path, bytes) == WholeFileRead::Read;
}

bool WriteFileAtomically(const std::wstring& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::wstring fresh = path + L".new";
  if (WriteFlushed(fresh, bytes) &&
      MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(fresh.c_str());
  return false;
}

bool WriteNewFile(const std::wstring& path, std::string_view bytes) {
  if (path.empty()) return false;
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.Get(), bytes);
}

}  // namespace corvane
