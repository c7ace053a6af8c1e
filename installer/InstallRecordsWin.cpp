#include "installer/InstallRecordsWin.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "installer/DataFolderWin.h"
#include "installer/RecordsWriter.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr int kKeptAsideNames = 9;

std::wstring DocumentPath(const std::string& dataFolder) {
  return Utf8ToWide(dataFolder) + L"\\" + std::wstring(kInstallRecordsFileName);
}

std::wstring KeptAsideName(const std::wstring& path, int number) {
  return path + L".damaged" + (number == 1 ? std::wstring() : L"-" + std::to_wstring(number));
}

bool ChangeDocument(const std::string& dataFolder, RecordsChange change) {
  if (dataFolder.empty()) return false;
  return ChangeInstallRecords(std::make_unique<WinRecordFile>(DocumentPath(dataFolder)), std::move(change));
}

// Seconds since 1970-01-01 00:00 UTC.
std::int64_t SecondsNow() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  const std::int64_t units = static_cast<std::int64_t>((static_cast<std::uint64_t>(now.dwHighDateTime) << 32) |
                                                       now.dwLowDateTime);
  constexpr std::int64_t kUnitsFrom1601To1970 = 116444736000000000LL;
  return (units - kUnitsFrom1601To1970) / 10000000;
}

}  // namespace

RecordFileRead WinRecordFile::Read(std::string& bytes) {
  switch (ReadWholeFileTelling(path_, bytes)) {
    case WholeFileRead::Read:
      return RecordFileRead::Read;
    case WholeFileRead::Missing:
      return RecordFileRead::Missing;
    case WholeFileRead::TooLarge:
      return RecordFileRead::TooLarge;
    case WholeFileRead::Failed:
      break;
  }
  return RecordFileRead::Busy;
}

bool WinRecordFile::KeepAside() {
  for (int number = 1; number <= kKeptAsideNames; ++number) {
    if (MoveFileExW(path_.c_str(), KeptAsideName(path_, number).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

bool WinRecordFile::Replace(std::string_view bytes) { return WriteFileAtomically(path_, bytes); }

void WinRecordFile::WaitBeforeRetry(int attempt) { Sleep(50u << std::clamp(attempt - 1, 0, 8)); }

bool RecordInstallIn(const std::string& dataFolder, InstallRecord record) {
  return ChangeDocument(dataFolder, [record = std::move(record)](std::vector<InstallRecord>& records) {
    PutRecord(records, record);
  });
}

bool ForgetInstallIn(const std::string& dataFolder, const std::string& app) {
  return ChangeDocument(dataFolder, [app](std::vector<InstallRecord>& records) { DropRecordsOf(records, app); });
}

void RecordInstall(const IllustratorInstall& install, const std::wstring& pluginPath, const std::string& version,
                   const std::string& sha256) {
  InstallRecord record;
  record.illustrator = install.productName;
  record.app = WideToUtf8(install.exePath);
  record.path = WideToUtf8(pluginPath);
  record.version = version;
  record.sha256 = sha256;
  record.time = SecondsNow();
  static_cast<void>(RecordInstallIn(DataFolder(), std::move(record)));
}

void ForgetInstall(const IllustratorInstall& install) {
  static_cast<void>(ForgetInstallIn(DataFolder(), WideToUtf8(install.exePath)));
}

}  // namespace corvane
