#include "installer/InstallFileSystemWin.h"

#include <windows.h>

#include <cstring>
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

// Opened for reading attributes only, any sharing, a link itself rather than its target.
KernelHandle OpenForQuery(const std::wstring& path, DWORD access) {
  return KernelHandle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool VolumeSerialOf(const std::wstring& path, DWORD& serial) {
  const KernelHandle handle = OpenForQuery(path, FILE_READ_ATTRIBUTES);
  BY_HANDLE_FILE_INFORMATION information{};
  if (!handle || !GetFileInformationByHandle(handle.Get(), &information)) return false;
  serial = information.dwVolumeSerialNumber;
  return true;
}

bool ReadChunk(HANDLE file, std::vector<char>& buffer, DWORD& read) {
  return ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) != FALSE;
}

bool SameFileBytes(const std::wstring& a, const std::wstring& b) {
  const KernelHandle first = OpenForQuery(a, GENERIC_READ);
  const KernelHandle second = OpenForQuery(b, GENERIC_READ);
  if (!first || !second) return false;
  constexpr DWORD kChunk = 65536;
  std::vector<char> one(kChunk);
  std::vector<char> other(kChunk);
  while (true) {
    DWORD readOne = 0;
    DWORD readOther = 0;
    if (!ReadChunk(first.Get(), one, readOne) || !ReadChunk(second.Get(), other, readOther)) return false;
    if (readOne != readOther || std::memcmp(one.data(), other.data(), readOne) != 0) return false;
    if (readOne == 0) return true;
  }
}

}  // namespace

bool WinInstallFileSystem::OnOneVolume(const std::string& from, const std::string& toFolder) {
  DWORD source = 0;
  DWORD target = 0;
  return VolumeSerialOf(WideInstallPath(from), source) && VolumeSerialOf(WideInstallPath(toFolder), target) &&
         source == target;
}

bool WinInstallFileSystem::CopyFlushed(const std::string& from, const std::string& to) {
  const std::wstring target = WideInstallPath(to);
  if (target.empty() || ExistsWide(target)) return false;
  return CopyTree(WideInstallPath(from), target) && FlushTree(target);
}

bool WinInstallFileSystem::SameBytes(const std::string& a, const std::string& b) {
  return SameFileBytes(WideInstallPath(a), WideInstallPath(b));
}

bool WinInstallFileSystem::Exists(const std::string& path) { return ExistsWide(WideInstallPath(path)); }

bool WinInstallFileSystem::CreateFolders(const std::string& path) {
  std::wstring folder = WideInstallPath(path);
  while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  return IsFullyQualified(folder) && CreateFolderChain(folder);
}

bool WinInstallFileSystem::Move(const std::string& from, const std::string& to) {
  const std::wstring target = WideInstallPath(to);
  if (target.empty() || ExistsWide(target)) return false;
  return MoveFileExW(WideInstallPath(from).c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
}

std::string WinInstallFileSystem::Sha256Of(const std::string& path) { return FileSha256Hex(WideInstallPath(path)); }

bool WinInstallFileSystem::IsPlainFile(const std::string& path) { return IsPlainFileAt(WideInstallPath(path)); }

bool WinInstallFileSystem::CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) {
  const std::wstring target = WideInstallPath(to);
  return !target.empty() && CopyVerifiedFile(WideInstallPath(from), target, sha256);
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
