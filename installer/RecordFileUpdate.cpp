#include "installer/RecordFileUpdate.h"

namespace corvane {
namespace {

// A document that fails to read as records may be one that another program is
// rewriting in place: only one that reads the same bytes twice is damaged.
bool ReadsTheSameAgain(RecordFile& file, const std::string& bytes) {
  std::string again;
  return file.Read(again) == RecordFileRead::Read && again == bytes;
}

// True when `records` hold everything the document holds that a new document must
// keep: its records, nothing (no document, an empty one), or nothing because the
// damaged document has been moved aside. False when the document can't be written over
// now.
bool ReadForUpdate(RecordFile& file, std::vector<InstallRecord>& records) {
  records.clear();
  std::string bytes;
  switch (file.Read(bytes)) {
    case RecordFileRead::Missing:
      return true;
    case RecordFileRead::Busy:
      return false;
    case RecordFileRead::TooLarge:
      return file.KeepAside();
    case RecordFileRead::Read:
      break;
  }
  if (bytes.empty() || ReadInstallRecords(bytes, records)) return true;
  return ReadsTheSameAgain(file, bytes) && file.KeepAside();
}

}  // namespace

bool UpdateRecordFile(RecordFile& file, const RecordsChange& change) {
  for (int attempt = 0; attempt < kRecordFileAttempts; ++attempt) {
    if (attempt > 0) file.WaitBeforeRetry(attempt);
    std::vector<InstallRecord> records;
    if (!ReadForUpdate(file, records)) continue;
    change(records);
    if (file.Replace(WriteInstallRecords(records))) return true;
  }
  return false;
}

}  // namespace corvane
