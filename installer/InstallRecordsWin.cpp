#include "installer/InstallRecordsWin.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "installer/DataFolderWin.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

std::wstring DocumentPath(const std::string& dataFolder) {
  return Utf8ToWide(dataFolder) + L"\\" + std::wstring(kInstallRecordsFileName);
}

std::vector<InstallRecord> ReadDocument(const std::wstring& path) {
  std::string text;
  std::vector<InstallRecord> records;
  if (ReadWholeFile(path, text)) static_cast<void>(ReadInstallRecords(text, records));
  return records;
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

bool RecordInstallIn(const std::string& dataFolder, InstallRecord record) {
  if (dataFolder.empty()) return false;
  const std::wstring path = DocumentPath(dataFolder);
  std::vector<InstallRecord> records = ReadDocument(path);
  PutRecord(records, std::move(record));
  return WriteFileAtomically(path, WriteInstallRecords(records));
}

bool ForgetInstallIn(const std::string& dataFolder, const std::string& app) {
  if (dataFolder.empty()) return false;
  const std::wstring path = DocumentPath(dataFolder);
  std::vector<InstallRecord> records = ReadDocument(path);
  DropRecordsOf(records, app);
  return WriteFileAtomically(path, WriteInstallRecords(records));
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
