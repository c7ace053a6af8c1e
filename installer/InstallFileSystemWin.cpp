#include "installer/InstallFileSystemWin.h"

#include <windows.h>

#include <vector>

#include "illustrator/PathText.h"
#include "installer/FileTreeWin.h"
#include "installer/VerifiedCopyWin.h"
#include "installer/WholeFilesWin.h"
#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

bool ExistsWide(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolderWide(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Creates the folder after its missing parents, one CreateDirectoryW each. (The shell's
// SHCreateDirectoryExW does the same but also notifies the shell of every folder, which
// made it cost about a millisecond per folder under Wine.)
bool CreateFolderChain(const std::wstring& folder) {
  std::vector<std::wstring> missing;
  std::wstring path = folder;
  while (true) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;  // a file is in the way
      break;
    }
    missing.push_back(path);
    const std::size_t last = path.find_last_of(L'\\');
    if (last == std::wstring::npos || last <= 2) break;
    path.resize(last);
    while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (!CreateDirectoryW(it->c_str(), nullptr) && !IsFolderWide(*it)) return false;
  }
  return true;
}

}  // namespace

bool WinInstallFileSystem::Exists(const std::string& path) { return ExistsWide(WideInstallPath(path)); }

bool WinInstallFileSystem::CreateFolders(const std::string& path) {
  std::wstring folder = WideInstallPath(path);
  while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  return IsFullyQualified(folder) && CreateFolderChain(folder);
}

bool WinInstallFileSystem::Move(const std::string& from, const std::string& to) {
  const std::wstring target = WideInstallPath(to);
  if (target.empty() || ExistsWide(target)) return false;
  return MoveFileExW(WideInstallPath(from).c_str(), target.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) !=
         FALSE;
}

bool WinInstallFileSystem::Copy(const std::string& from, const std::string& to) {
  const std::wstring target = WideInstallPath(to);
  if (target.empty() || ExistsWide(target)) return false;
  if (!sourceSha256_.empty()) return CopyVerifiedFile(WideInstallPath(from), target, sourceSha256_);
  return CopyTree(WideInstallPath(from), target);
}

bool WinInstallFileSystem::RemoveTree(const std::string& path) { return corvane::RemoveTree(WideInstallPath(path)); }

bool WinInstallFileSystem::CreateTextFile(const std::string& path, const std::string& text) {
  const std::wstring target = WideInstallPath(path);
  if (target.empty() || text.size() > kMaxWholeFileBytes) return false;
  // Written through and flushed: the record must be on the disk before the move it
  // describes.
  const KernelHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
  if (!file) return false;
  DWORD written = 0;
  const bool complete = ::WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                        written == text.size();
  return complete && FlushFileBuffers(file.Get()) != FALSE;
}

bool WinInstallFileSystem::ReadTextFile(const std::string& path, std::string& text) {
  const std::wstring source = WideInstallPath(path);
  return !source.empty() && ReadWholeFile(source, text);
}

}  // namespace corvane
