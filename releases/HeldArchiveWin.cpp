#include "releases/HeldArchiveWin.h"

#include <windows.h>

#include "installer/VerifiedCopyWin.h"

namespace corvane {

KernelHandle WriteHeldArchive(const std::wstring& path, const std::string& bytes) {
  // Read sharing only: tar.exe opens it for reading; nobody can open it for writing or
  // deleting, and so nobody can rename it or swap another file in under its name.
  KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file || !WriteWholeHandle(file.Get(), bytes)) return {};
  return file;
}

}  // namespace corvane
