// Keeping "installs.json" in the data folder up to date after installs and removals.
// Nothing is reported to the user. A document that another program holds open is read
// again after a wait and never written over; a damaged one is kept beside it as
// "installs.json.damaged" (then ".damaged-2" and so on) before a new one is written; a
// failed write leaves the previous document as it was. Every change goes through the
// program's one records writer (RecordsWriter.h). Any thread; called on the workers of
// install and remove operations.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "illustrator/IllustratorInstall.h"
#include "installer/InstallRecords.h"
#include "installer/RecordFileUpdate.h"

namespace corvane {

// Replaces the records of this installation by one for the plug-in file now in place.
void RecordInstall(const IllustratorInstall& install, const std::wstring& pluginPath, const std::string& version,
                   const std::string& sha256);

// Drops the records of this installation; the document is written even when nothing
// was dropped, so a removal leaves at least an empty, well-formed document.
void ForgetInstall(const IllustratorInstall& install);

// The same on the document of a given data folder (UTF-8); nothing happens for an
// empty one. True when the document was written, or the change was handed to the
// records writer at work in another thread.
bool RecordInstallIn(const std::string& dataFolder, InstallRecord record);
bool ForgetInstallIn(const std::string& dataFolder, const std::string& app);

// The records document at `path` on disk.
class WinRecordFile : public RecordFile {
 public:
  explicit WinRecordFile(std::wstring path) : path_(std::move(path)) {}
  // Busy when the file is there but can't be opened or read whole (a sharing
  // violation, a file being deleted).
  RecordFileRead Read(std::string& bytes) override;
  // Renames the document to the first free name of ".damaged", ".damaged-2" to
  // ".damaged-9" beside it; false when all are taken or the rename fails.
  bool KeepAside() override;
  // WriteFileAtomically: a fresh ".new" file, flushed and renamed over the document.
  bool Replace(std::string_view bytes) override;
  // 50 ms before the second attempt, doubled for each further one.
  void WaitBeforeRetry(int attempt) override;

 private:
  std::wstring path_;
};

}  // namespace corvane
