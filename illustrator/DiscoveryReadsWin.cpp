/*
 * Implements DiscoveryReads with Windows calls: the shell's known folders, the settings store, the
 * uninstall lists, FindFirstFileExW listings, file attributes, version resources and shared file
 * reads. Only the two known folders are remembered, in optionals filled on first use or by the
 * DiscoveryRoots constructor. Every other call reads the system again.
 */
#include "illustrator/DiscoveryReadsWin.h"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <climits>
#include <memory>

#include "support/OwnedHandleWin.h"
#include "illustrator/PathText.h"
#include "illustrator/SharedFileReadWin.h"
#include "illustrator/UninstallListWin.h"
#include "illustrator/VersionInfoWin.h"
#include "support/SettingsStoreWin.h"

namespace corvane {
namespace {

// Deleter that releases the string SHGetKnownFolderPath allocates with CoTaskMemFree.
struct TaskMemoryFree {
  void operator()(wchar_t* memory) const { CoTaskMemFree(memory); }
};

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &path);
  // The pointer is owned before the result is checked, so it is freed whether the call succeeded
  // or not.
  const std::unique_ptr<wchar_t, TaskMemoryFree> owned(path);
  return SUCCEEDED(result) && path != nullptr ? std::wstring(path) : std::wstring();
}

bool IsDotEntry(const wchar_t* name) { return std::wstring_view(name) == L"." || std::wstring_view(name) == L".."; }

}  // namespace

std::wstring WinDiscoveryReads::ProgramFilesFolder() {
  // An empty result is kept as well, so a folder that cannot be resolved is not asked for again. A
  // DiscoveryRoots constructor fills it beforehand and skips the shell call.
  if (!programFiles_) programFiles_ = KnownFolder(FOLDERID_ProgramFiles);
  return *programFiles_;
}

std::wstring WinDiscoveryReads::RoamingFolder() {
  if (!roamingAppData_) roamingAppData_ = KnownFolder(FOLDERID_RoamingAppData);
  return *roamingAppData_;
}

std::vector<std::wstring> WinDiscoveryReads::UserFolders() { return ReadMultiString(kIllustratorFoldersValue); }

std::vector<std::wstring> WinDiscoveryReads::UninstallLocations() { return corvane::UninstallLocations(); }

std::vector<FolderEntry> WinDiscoveryReads::ListFolder(const std::wstring& folder) {
  std::vector<FolderEntry> entries;
  // An empty folder lists nothing, rather than searching a pattern built from an empty path.
  if (folder.empty()) return entries;
  WIN32_FIND_DATAW data{};
  // Searches "<folder>\*" with basic information (no short names) and larger batches per call. The
  // search also returns "." and "..".
  const FindHandle find(FindFirstFileExW(JoinPath(folder, L"*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                         nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) return entries;
  do {
    if (IsDotEntry(data.cFileName)) continue;
    // A link to a folder carries the directory attribute, so it counts as a folder, as FolderEntry
    // expects.
    entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(find.Get(), &data));
  return entries;
}

PathKind WinDiscoveryReads::KindOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // Any failed attribute read, such as a missing path, no access or a bad name, reports Missing.
  if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return PathKind::Missing;
  return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
}

bool WinDiscoveryReads::ReadVersionInfo(const std::wstring& path, VersionInfo& info) {
  return corvane::ReadVersionInfo(path, info.version, info.productName);
}

bool WinDiscoveryReads::ReadPreferencesFile(const std::wstring& path, std::string& bytes) {
  return ReadSharedFile(path, kPreferencesFileLimit, bytes);
}

std::wstring WinDiscoveryReads::FromAnsiCodePage(const std::string& bytes) {
  // MultiByteToWideChar takes an int length, so inputs longer than INT_MAX are refused, like empty
  // input.
  if (bytes.empty() || bytes.size() > INT_MAX) return {};
  const int size = static_cast<int>(bytes.size());
  // The first call measures the UTF-16 units needed and the second fills them. For example, the 5
  // bytes of "C:\ab" give 5 units. A failure or a count mismatch gives an empty path.
  const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (units <= 0) return {};
  std::wstring text(static_cast<std::size_t>(units), L'\0');
  if (MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), units) != units) return {};
  return text;
}

}  // namespace corvane
