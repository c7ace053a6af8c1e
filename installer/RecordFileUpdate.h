// One read-modify-write of the install records document that never writes back less
// than the document held. A document that can't be read just now (another program holds
// it open, it is being rewritten in place) is waited for and read again, and never
// written over; a document that reads the same twice and still is no records document
// (damaged, another format, too large) is moved aside and kept before a new one is
// written. Pure rules over the RecordFile interface; any thread, but one at a time per
// document (RecordsWriter.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/InstallRecords.h"

namespace corvane {

enum class RecordFileRead {
  Read,      // the bytes are the whole document
  Missing,   // there is no document
  Busy,      // there is one, but it could not be opened or read whole just now
  TooLarge,  // there is one, larger than any records document
};

// The records document on disk, or in memory in the tests.
class RecordFile {
 public:
  virtual ~RecordFile() = default;
  [[nodiscard]] virtual RecordFileRead Read(std::string& bytes) = 0;
  // Moves the document to a free name beside it, where it stays; false when it could
  // not be moved (it is then still in place).
  [[nodiscard]] virtual bool KeepAside() = 0;
  // Writes these bytes as a new file, flushes it and renames it over the document; on
  // failure the document stays as it was.
  [[nodiscard]] virtual bool Replace(std::string_view bytes) = 0;
  // Waits before attempt number `attempt` (1 for the second attempt, and so on).
  virtual void WaitBeforeRetry(int attempt) = 0;
};

// How many times a read-modify-write is tried before it gives up without writing.
inline constexpr int kRecordFileAttempts = 6;

using RecordsChange = std::function<void(std::vector<InstallRecord>&)>;

// Reads the document, applies `change` to its records and writes the result. A busy
// document, a damaged one that can't be moved aside, and a failed write are tried again
// after a wait. False when no attempt wrote the document; it then holds what it held.
[[nodiscard]] bool UpdateRecordFile(RecordFile& file, const RecordsChange& change);

}  // namespace corvane
