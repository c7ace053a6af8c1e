// tar.exe as the unpacker, a hanging unpacker ended in time, and the removal of old
// work folders by their age.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "illustrator/ProcessSnapshotWin.h"
#include "installer/WholeFilesWin.h"
#include "releases/TempFoldersWin.h"
#include "releases/UnpackArchiveWin.h"
#include "support/TextConversionWin.h"
#include "tests/win/installer/TestFolders.h"

namespace corvane::testing {
namespace {

// The idle program never finishes on its own, so only the 1500 limit passed to UnpackArchiveWith
// can end the call. The test allows up to 20000 ms, and unsigned subtraction of GetTickCount
// values stays correct across its wrap-around.
TEST(UnpackArchiveWin, AHangingUnpackerIsEndedAndFails) {
  ScratchFolder scratch;
  PutFile(scratch / L"a.zip", "not really a zip");
  const std::wstring idle = Utf8ToWide(CORVANE_FIXTURE_IDLE);
  // A leftover idle process from an earlier test would make the final check pass or fail for the
  // wrong reason.
  ASSERT_EQ(RunningProcessId(idle), 0u) << "an idle process of an earlier test still runs";
  const DWORD started = GetTickCount();
  EXPECT_FALSE(UnpackArchiveWith(idle, scratch / L"a.zip", scratch / L"out", 1500));
  EXPECT_LT(GetTickCount() - started, 20000u);
  // The destination folder is expected to exist even though the unpacking failed.
  EXPECT_TRUE(IsFolder(scratch / L"out"));
  // Ended, not merely left behind: the unpacker is gone once the call returns.
  EXPECT_EQ(RunningProcessId(idle), 0u);
}

// Bitwise CRC-32 as zip headers store it: it starts from all ones, uses the reflected polynomial
// and inverts the result. (0u - (crc & 1u)) is all ones when the low bit is set and zero
// otherwise, so the polynomial is XORed in without a branch.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Writes the low byte first, as zip is little-endian: 0x1234 becomes 0x34, 0x12.
void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Writes the low half first: 0x04034B50 becomes the bytes 50 4B 03 04, "PK\x03\x04".
void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A zip of stored entries with the names exactly as given: what a hostile archive
// holds, which no well-behaved writer would make.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  // zip collects each local header followed by its data; directory collects the matching central
  // entries, which are appended only after all the data.
  std::string zip, directory;
  for (const auto& [name, content] : entries) {
    // Taken before the local header is appended, so the central entry points at the start of that
    // header.
    const auto offset = static_cast<std::uint32_t>(zip.size());
    // These fields, from version-needed through extra length, are identical in the local header
    // and the central entry. The central entry adds made-by before them and the comment, disk,
    // attributes and offset fields after them.
    std::string common;
    Put16(common, 20);  // version needed
    Put16(common, 0);   // flags
    Put16(common, 0);   // stored
    Put32(common, 0x00210000);  // 1980-01-01 00:00
    Put32(common, Crc32(content));
    // The compressed and uncompressed sizes are equal because the entries are stored. The casts
    // cut sizes to 32 bits and name lengths to 16 bits, which is far above what these tests use.
    Put32(common, static_cast<std::uint32_t>(content.size()));
    Put32(common, static_cast<std::uint32_t>(content.size()));
    Put16(common, static_cast<unsigned>(name.size()));
    Put16(common, 0);  // extra
    Put32(zip, 0x04034B50);
    // The name goes in byte for byte, with no normalising of "..", backslashes or drive letters.
    zip += common + name + content;
    Put32(directory, 0x02014B50);
    Put16(directory, 20);  // made by
    directory += common;
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, 0);  // external attributes
    Put32(directory, offset);
    directory += name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  // End record: both disk numbers are 0, the entry count appears twice, then the directory's size
  // and offset, then a comment length of 0.
  Put32(zip, 0x06054B50);
  Put16(zip, 0);
  Put16(zip, 0);
  Put16(zip, static_cast<unsigned>(entries.size()));
  Put16(zip, static_cast<unsigned>(entries.size()));
  Put32(zip, static_cast<std::uint32_t>(directory.size()));
  Put32(zip, directoryOffset);
  Put16(zip, 0);
  return zip;
}

// Entries that climb out of the destination or name an absolute place never land
// outside it, whatever tar.exe then makes of the archive.
TEST(UnpackArchiveWin, EntriesNeverLandOutsideTheDestination) {
  ScratchFolder scratch;
  const std::wstring root = scratch.Path();
  const std::string rootUtf8 = WideToUtf8(root);
  std::string forward = rootUtf8;
  // A copy of the root with forward slashes, for the drive-absolute case written the way zip names
  // usually are.
  for (char& c : forward) c = c == '\\' ? '/' : c;
  struct Case {
    const char* what;
    std::string entry;
    std::wstring outside;  // where the entry would land if it were followed; relative: beside "unpacked"
  };
  const Case cases[] = {
      {"parent", "../climbed.aip", L"climbed.aip"},
      {"parent inside a folder", "sub/../../climbed2.aip", L"climbed2.aip"},
      {"backslash parent", "..\\climbed3.aip", L"climbed3.aip"},
      {"absolute with drive", forward + "/absolute.aip", root + L"\\absolute.aip"},
      {"absolute with drive and backslashes", rootUtf8 + "\\absolute2.aip", root + L"\\absolute2.aip"},
      {"rooted", "/corvane-rooted.aip", L"C:\\corvane-rooted.aip"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Each case unpacks in its own folder, so one case's escaped file can't be mistaken for
    // another's.
    const std::wstring folder = root + L"\\case" + std::to_wstring(index++);
    CreateDirectoryW(folder.c_str(), nullptr);
    PutFile(folder + L"\\a.zip", StoredZip({{"Tovalin.aip", "plug-in"}, {c.entry, "escaped"}}));
    // The result is ignored: whether the call succeeds or fails, only where files landed is
    // checked.
    static_cast<void>(UnpackArchive(folder + L"\\a.zip", folder + L"\\unpacked"));
    // An expected path with a colon is already absolute; any other is taken beside "unpacked", for
    // example "climbed.aip" in the first case becomes root\case0\climbed.aip.
    const std::wstring outside = c.outside.find(L':') == std::wstring::npos ? folder + L"\\" + c.outside : c.outside;
    EXPECT_FALSE(PathExists(outside)) << c.what;
  }
}

// The three calls refuse an existing destination, a truncated archive going to a new folder, and
// an archive that doesn't exist.
TEST(UnpackArchiveWin, RefusesAnExistingDestinationAndABrokenArchive) {
  ScratchFolder scratch;
  PutFile(scratch / L"broken.zip", "PK\x03\x04 but nothing after it");
  CreateDirectoryW((scratch / L"exists").c_str(), nullptr);
  EXPECT_FALSE(UnpackArchive(scratch / L"broken.zip", scratch / L"exists"));
  EXPECT_FALSE(UnpackArchive(scratch / L"broken.zip", scratch / L"new"));
  EXPECT_FALSE(UnpackArchive(scratch / L"missing.zip", scratch / L"new2"));
}

// FILETIME counts 100 ns units, so a minute is 60 × 10,000,000. A negative count wraps in the
// unsigned cast and so moves forward: -120 adds two hours.
FILETIME MinutesBefore(FILETIME now, long long minutes) {
  ULARGE_INTEGER value{};
  value.LowPart = now.dwLowDateTime;
  value.HighPart = now.dwHighDateTime;
  value.QuadPart -= static_cast<ULONGLONG>(minutes * 60LL * 10000000LL);
  return FILETIME{value.LowPart, value.HighPart};
}

void SetWriteTime(const std::wstring& path, FILETIME time) {
  // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a folder as well as a file, and
  // FILE_WRITE_ATTRIBUTES is all SetFileTime needs. Only the last write time is set; the null
  // arguments leave the other times alone.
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
  // Only the first case is removed: it is a folder with the prefix and 61 minutes old. A 59-minute
  // folder, a future time, a plain file with the prefix and an old folder of another prefix all
  // stay.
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
    // The time is set after the contents are written, because creating entries inside a folder
    // updates the folder's own write time.
    SetWriteTime(base + c.name, MinutesBefore(now, c.minutesAgo));
  }
  // The same now that aged the entries is passed in, so the ages are measured against one instant.
  CleanOldTempFolders(base, now);
  for (const Case& c : cases) EXPECT_EQ(PathExists(base + c.name), !c.removed) << Utf8(c.name);
}

}  // namespace
}  // namespace corvane::testing
