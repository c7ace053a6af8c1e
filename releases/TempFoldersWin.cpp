#include "releases/TempFoldersWin.h"

#include "installer/FileTreeWin.h"
#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

// One hour in the 100-nanosecond units of FILETIME.
constexpr ULONGLONG kOneHour = 36000000000ULL;

ULONGLONG Ticks(FILETIME time) { return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

bool IsMoreThanAnHourOld(FILETIME written, FILETIME now) {
  const ULONGLONG then = Ticks(written);
  const ULONGLONG current = Ticks(now);
  return then < current && current - then > kOneHour;  // a time in the future stays
}

}  // namespace

void CleanOldTempFolders() {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length == 0 || length > MAX_PATH) return;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  CleanOldTempFolders(std::wstring(temporary, length), now);
}

void CleanOldTempFolders(const std::wstring& temporaryFolder, FILETIME now) {
  WIN32_FIND_DATAW entry{};
  const std::wstring pattern = temporaryFolder + L"Tovalin-install-*";
  const FindHandle search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0));
  if (!search) return;
  do {
    const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (folder && IsMoreThanAnHourOld(entry.ftLastWriteTime, now)) {
      (void)RemoveTree(temporaryFolder + entry.cFileName);
    }
  } while (FindNextFileW(search.Get(), &entry));
}

}  // namespace corvane
