// tar.exe as the unpacker, a hanging unpacker ended in time, and the removal of old
// work folders by their age.
#include <gtest/gtest.h>

#include "installer/WholeFilesWin.h"
#include "releases/TempFoldersWin.h"
#include "releases/UnpackArchiveWin.h"
#include "support/TextConversionWin.h"
#include "tests/win/installer/TestFolders.h"

namespace corvane::testing {
namespace {

TEST(UnpackArchiveWin, AHangingUnpackerIsEndedAndFails) {
  ScratchFolder scratch;
  PutFile(scratch / L"a.zip", "not really a zip");
  const DWORD started = GetTickCount();
  EXPECT_FALSE(UnpackArchiveWith(Utf8ToWide(CORVANE_FIXTURE_IDLE), scratch / L"a.zip", scratch / L"out", 1500));
  EXPECT_LT(GetTickCount() - started, 20000u);
  EXPECT_TRUE(IsFolder(scratch / L"out"));
}

TEST(UnpackArchiveWin, RefusesAnExistingDestinationAndABrokenArchive) {
  ScratchFolder scratch;
  PutFile(scratch / L"broken.zip", "PK\x03\x04 but nothing after it");
  CreateDirectoryW((scratch / L"exists").c_str(), nullptr);
  EXPECT_FALSE(UnpackArchive(scratch / L"broken.zip", scratch / L"exists"));
  EXPECT_FALSE(UnpackArchive(scratch / L"broken.zip", scratch / L"new"));
  EXPECT_FALSE(UnpackArchive(scratch / L"missing.zip", scratch / L"new2"));
}

FILETIME MinutesBefore(FILETIME now, long long minutes) {
  ULARGE_INTEGER value{};
  value.LowPart = now.dwLowDateTime;
  value.HighPart = now.dwHighDateTime;
  value.QuadPart -= static_cast<ULONGLONG>(minutes * 60LL * 10000000LL);
  return FILETIME{value.LowPart, value.HighPart};
}

void SetWriteTime(const std::wstring& path, FILETIME time) {
  HANDLE handle = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &time));
  CloseHandle(handle);
}

TEST(CleanOldTempFolders, RemovesWorkFoldersOlderThanAnHourOnly) {
  ScratchFolder temporary;
  const std::wstring base = temporary.Path() + L"\\";
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  struct Case {
    const wchar_t* name;
    long long minutesAgo;
    bool folder;
    bool removed;
  };
  const Case cases[] = {
      {L"Tovalin-install-61", 61, true, true},    {L"Tovalin-install-59", 59, true, false},
      {L"Tovalin-install-future", -120, true, false}, {L"Tovalin-install-file", 600, false, false},
      {L"Other-61", 61, true, false},
  };
  for (const Case& c : cases) {
    if (c.folder) {
      PutFile(base + c.name + L"\\unpacked\\Tovalin.aip", "x");
    } else {
      PutFile(base + c.name, "x");
    }
    SetWriteTime(base + c.name, MinutesBefore(now, c.minutesAgo));
  }
  CleanOldTempFolders(base, now);
  for (const Case& c : cases) EXPECT_EQ(PathExists(base + c.name), !c.removed) << Utf8(c.name);
}

}  // namespace
}  // namespace corvane::testing
