// "installs.json" in the data folder: which plug-in file the Manager put into which
// Illustrator, in which version, from which download and when. The writer formats the
// document by hand so that its bytes are stable from write to write. Pure: any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kInstallRecordsFormat = "tovalin.installs.v1";
inline constexpr std::wstring_view kInstallRecordsFileName = L"installs.json";

struct InstallRecord {
  std::string illustrator;  // the installation's product name
  std::string app;          // the installation's program path as found; the record's key
  std::string path;         // the plug-in file that was put in place
  std::string version;      // that file's version after the install
  std::string sha256;       // the digest of the downloaded release file
  std::int64_t time = 0;    // seconds since 1970-01-01 00:00 UTC when written
};

// Reads a document. `records` is emptied first. False for text that is not JSON, not a
// "tovalin.installs.v1" object, has no "installs" array or an element that is not an
// object (the list is then empty again). Records without "app" are skipped.
[[nodiscard]] bool ReadInstallRecords(std::string_view text, std::vector<InstallRecord>& records);

// The document's exact bytes: line feeds only, one record per line, oldest first.
[[nodiscard]] std::string WriteInstallRecords(const std::vector<InstallRecord>& records);

// Removes every record whose "app" equals `app` byte for byte (case matters).
void DropRecordsOf(std::vector<InstallRecord>& records, std::string_view app);

// Replaces the records of `record.app` by `record`, which goes to the end.
void PutRecord(std::vector<InstallRecord>& records, InstallRecord record);

}  // namespace corvane
