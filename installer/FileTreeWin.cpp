/*
 * Carries out the recursive file work on UTF-16 paths, building on ListFolder, which drops "." and
 * "..". CopyTree and FlushTree descend only through real folders and fail on reparse points.
 * RemoveTree deletes a link as an entry without entering it. A failure inside a tree is remembered
 * and the walk goes on.
 */
#include "installer/FileTreeWin.h"

#include "support/OwnedHandleWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

bool IsDots(const wchar_t* name) { return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0; }

// A junction or a folder symbolic link carries the directory bit too; the reparse bit keeps it
// from being walked as a folder.
bool IsRealFolder(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

std::wstring Child(const std::wstring& folder, const std::wstring& name) { return folder + L"\\" + name; }

// A file, or a link to a file or folder: removed itself with its attributes cleared.
bool RemoveEntry(const std::wstring& path, DWORD attributes) {
  // If clearing the attributes fails, the delete below fails in turn and reports it.
  // RemoveDirectoryW on a folder link removes the link, not its target.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return RemoveDirectoryW(path.c_str()) != FALSE;
  return DeleteFileW(path.c_str()) != FALSE;
}

// Flushing takes a handle with write access, which a read-only file refuses: a copy
// keeps its source's attributes, so the read-only one is lifted for the flush and set
// again after it.
bool FlushFile(const std::wstring& path, DWORD attributes) {
  const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (readOnly && !SetFileAttributesW(path.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY))) {
    return false;
  }
  bool flushed = false;
  {
    const KernelHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    flushed = file && FlushFileBuffers(file.Get()) != FALSE;
  }
  // The saved attributes are put back even when the flush failed, so the file ends as it started.
  return (!readOnly || SetFileAttributesW(path.c_str(), attributes) != FALSE) && flushed;
}

bool RemoveFolderTree(const std::wstring& path) {
  for (const WideFolderEntry& entry : ListFolder(path)) {
    const std::wstring child = Child(path, entry.name);
    if (IsRealFolder(entry.attributes)) {
      // A child's failure is not returned from here; whatever stays behind makes the final
      // RemoveDirectoryW fail, so the result still shows it.
      static_cast<void>(RemoveFolderTree(child));
    } else {
      static_cast<void>(RemoveEntry(child, entry.attributes));
    }
  }
  return RemoveDirectoryW(path.c_str()) != FALSE;
}

}  // namespace

std::wstring WideInstallPath(std::string_view path) {
  std::wstring wide = Utf8ToWide(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

std::vector<WideFolderEntry> ListFolder(const std::wstring& folder, bool* listed) {
  std::vector<WideFolderEntry> entries;
  WIN32_FIND_DATAW data{};
  FindHandle find(FindFirstFileW(Child(folder, L"*").c_str(), &data));
  // A failed FindFirstFileW marks the folder unlisted and yields no entries.
  if (listed != nullptr) *listed = static_cast<bool>(find);
  if (!find) return entries;
  do {
    if (!IsDots(data.cFileName)) entries.push_back(WideFolderEntry{data.cFileName, data.dwFileAttributes});
  } while (FindNextFileW(find.Get(), &data));
  return entries;
}

bool CopyTree(const std::wstring& from, const std::wstring& to) {
  const DWORD attributes = GetFileAttributesW(from.c_str());
  // A link (junction, symbolic link, mount point) is neither followed nor copied.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
  // A source whose attributes can't be read goes to CopyFileW, which then fails on it.
  const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // TRUE is bFailIfExists: an existing target is never overwritten.
  if (!folder) return CopyFileW(from.c_str(), to.c_str(), TRUE) != FALSE;
  // This fails when `to` exists or its parent is missing, stopping before anything is written
  // inside it.
  if (!CreateDirectoryW(to.c_str(), nullptr)) return false;
  bool copied = true;
  for (const WideFolderEntry& entry : ListFolder(from)) {
    if (!CopyTree(Child(from, entry.name), Child(to, entry.name))) copied = false;
  }
  return copied;
}

bool FlushTree(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    bool flushed = true;
    for (const WideFolderEntry& entry : ListFolder(path)) {
      if (!FlushTree(Child(path, entry.name))) flushed = false;
    }
    return flushed;
  }
  return FlushFile(path, attributes);
}

bool RemoveTree(const std::wstring& path) {
  // An empty path returns false, so it is never taken as missing and therefore removed.
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // Only the two not-found errors count as removed; access denied and any other error give
    // false.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  if (!IsRealFolder(attributes)) return RemoveEntry(path, attributes);
  return RemoveFolderTree(path);
}

}  // namespace corvane
