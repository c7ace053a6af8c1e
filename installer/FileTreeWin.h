// Folder listings and the recursive copy and removal of the install file system. None
// of them overwrites anything. Any thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A plan path as Windows takes it: UTF-8 to UTF-16, every "/" turned into "\". Empty
// for an empty or unconvertible path.
[[nodiscard]] std::wstring WideInstallPath(std::string_view path);

struct WideFolderEntry {
  std::wstring name;
  DWORD attributes = 0;
};

// The entries of folder + "\*" without "." and ".."; `listed` false when the folder
// can't be listed.
[[nodiscard]] std::vector<WideFolderEntry> ListFolder(const std::wstring& folder, bool* listed = nullptr);

// A folder: creates `to` (no parents, not when it exists) and copies every entry by the
// same rule, going on after a failed entry (the result is then false); a folder that
// can't be listed counts as copied. A link (reparse point) is not copied and makes the
// result false; nothing behind it is read. Anything else: CopyFileW, failing when `to`
// exists.
[[nodiscard]] bool CopyTree(const std::wstring& from, const std::wstring& to);

// Every file at or below `path` written through to the disk (FlushFileBuffers); a
// folder's entries by the same rule; a read-only file stays read-only. False when
// anything could not be flushed.
[[nodiscard]] bool FlushTree(const std::wstring& path);

// A missing path counts as removed. A file or a link (reparse point) loses its
// attributes (so read-only files go too) and is deleted; a link is removed, never
// followed. A real folder is emptied entry by entry and removed; false when anything
// stayed behind.
[[nodiscard]] bool RemoveTree(const std::wstring& path);

}  // namespace corvane
