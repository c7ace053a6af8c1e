#include "releases/HeldArchiveWin.h"

#include <windows.h>

#include <algorithm>

namespace corvane {

KernelHandle WriteHeldArchive(const std::wstring& path, const std::string& bytes) {
  // Read sharing only: tar.exe opens it for reading; nobody can open it for writing or
  // deleting, and so nobody can rename it or swap another file in under its name.
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return {};
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 16u << 20));
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data() + done, chunk, &written, nullptr) || written != chunk) return {};
    done += written;
  }
  if (!FlushFileBuffers(file.Get())) return {};
  return file;
}

}  // namespace corvane
