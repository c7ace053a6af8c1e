#include "installer/PinnedPathWin.h"

#include <windows.h>

#include "installer/FileTreeWin.h"

namespace corvane {
namespace {

constexpr DWORD kNoFollow = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT;

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Read access takes part in sharing checks, so without FILE_SHARE_DELETE nobody can
// open the entry for deleting or renaming while this handle is open.
KernelHandle OpenHeld(const std::wstring& path, DWORD extraAccess) {
  return KernelHandle(CreateFileW(path.c_str(), GENERIC_READ | extraAccess, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, kNoFollow, nullptr));
}

bool AttributesOf(HANDLE handle, DWORD& attributes) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return false;
  attributes = information.dwFileAttributes;
  return true;
}

// The folders from the drive root ("C:\") down to the parent of `path`.
std::vector<std::wstring> Ancestors(const std::wstring& path) {
  std::vector<std::wstring> folders;
  if (path.size() < 3 || path[1] != L':' || path[2] != L'\\') return folders;
  folders.push_back(path.substr(0, 3));
  for (std::size_t index = 3; index < path.size(); ++index) {
    if (path[index] == L'\\' && path[index - 1] != L'\\') folders.push_back(path.substr(0, index));
  }
  return folders;
}

bool ClearReadOnly(HANDLE handle, DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof(basic))) return false;
  basic.FileAttributes = attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
  if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof(basic)) != FALSE;
}

bool DeleteOnClose(HANDLE handle) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof(disposition)) != FALSE;
}

}  // namespace

bool PinnedPaths::Pin(const std::wstring& path) {
  // Without a drive root there is nothing to hold from the top down (a share, a device
  // path): such a path is never taken as held.
  const std::vector<std::wstring> folders = Ancestors(path);
  if (folders.empty()) return false;
  for (const std::wstring& folder : folders) {
    KernelHandle handle = OpenHeld(folder, 0);
    if (!handle) return IsMissing(GetLastError());  // what follows is made by the step itself
    DWORD attributes = 0;
    if (!AttributesOf(handle.Get(), attributes) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      return false;
    }
    held_.push_back(std::move(handle));
  }
  return !IsReparsePoint(path);
}

bool IsReparsePoint(const std::wstring& path) {
  const KernelHandle handle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        kNoFollow, nullptr));
  DWORD attributes = 0;
  return handle && AttributesOf(handle.Get(), attributes) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool RemoveTreeByHandles(const std::wstring& path) {
  bool removed = false;
  {
    const KernelHandle handle = OpenHeld(path, DELETE | FILE_WRITE_ATTRIBUTES);
    if (!handle) return IsMissing(GetLastError());
    DWORD attributes = 0;
    if (!AttributesOf(handle.Get(), attributes)) return false;
    const bool realFolder =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    if (realFolder) {
      // Held without delete sharing: the listing is of this very folder.
      for (const WideFolderEntry& entry : ListFolder(path)) static_cast<void>(RemoveTreeByHandles(path + L"\\" + entry.name));
    }
    removed = ClearReadOnly(handle.Get(), attributes) && DeleteOnClose(handle.Get());
  }
  return removed && GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

}  // namespace corvane
