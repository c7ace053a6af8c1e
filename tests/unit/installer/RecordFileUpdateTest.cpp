// Updating the install records document: what a read that failed, a damaged document
// or a failed write leave behind, and two threads that change the records at once.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "installer/RecordFileUpdate.h"
#include "installer/RecordsWriter.h"

namespace corvane {
namespace {

// One scripted answer to a Read call. The kind defaults to Busy, so a value-initialized
// ScriptedRead, which is what Busy() returns, is a busy read.
struct ScriptedRead {
  RecordFileRead kind = RecordFileRead::Busy;
  std::string bytes;  // for Read: what this read gives instead of the document
};

// The document in memory. Reads follow the script first, then give the document.
struct MemoryDocument {
  // An empty string is still a present document, unlike nullopt; the "an empty document" case
  // tells the two apart.
  std::optional<std::string> text;  // no document when empty
  // Consumed front first by ReadNow; the stored text is only consulted once the script is used up.
  std::deque<ScriptedRead> reads;
  bool keepAsideFails = false;
  int replaceFailures = 0;  // how many writes fail before they work
  // Each successful KeepAside appends the whole text it moved out.
  std::vector<std::string> keptAside;
  // Counts WaitBeforeRetry calls; because each call checks the attempt against this count, retries
  // must number their attempts 1, 2, 3 and so on, with none skipped.
  int waits = 0;

  // Holds the first read, after it has taken the bytes, until released, so that another
  // thread can act between that read and its write.
  bool holdFirstRead = false;
  // The mutex guarding firstReadHeld and released, which are shared between the reading thread and
  // the test thread.
  std::mutex gate;
  std::condition_variable gateChanged;
  bool firstReadHeld = false;
  bool released = false;

  std::unique_ptr<RecordFile> File();

  // Blocks the calling thread until some reader has paused in HoldIfFirst, so the caller knows
  // that reader already holds its bytes.
  void WaitUntilFirstReadHeld() {
    std::unique_lock lock(gate);
    gateChanged.wait(lock, [this] { return firstReadHeld; });
  }
  void ReleaseFirstRead() {
    const std::lock_guard lock(gate);
    released = true;
    gateChanged.notify_all();
  }
  // Only the first read after holdFirstRead is set pauses. Later reads see firstReadHeld already
  // true and return at once. When holdFirstRead is false, nothing ever pauses.
  void HoldIfFirst() {
    std::unique_lock lock(gate);
    if (!holdFirstRead || firstReadHeld) return;
    firstReadHeld = true;
    gateChanged.notify_all();
    gateChanged.wait(lock, [this] { return released; });
  }
};

// A RecordFile over a MemoryDocument: reads follow the script, and every change lands in the
// shared document.
class MemoryRecordFile : public RecordFile {
 public:
  explicit MemoryRecordFile(MemoryDocument& document) : document_(document) {}

  // The bytes are taken before the pause, so a write made by another thread during the hold does
  // not change what this read returned.
  RecordFileRead Read(std::string& bytes) override {
    const RecordFileRead read = ReadNow(bytes);
    document_.HoldIfFirst();
    return read;
  }
  // Fails when told to, or when there is no document. On success the text moves into keptAside and
  // the document becomes missing, so a later read returns Missing.
  bool KeepAside() override {
    if (document_.keepAsideFails || !document_.text) return false;
    document_.keptAside.push_back(*document_.text);
    document_.text.reset();
    return true;
  }
  bool Replace(std::string_view bytes) override {
    if (document_.replaceFailures > 0) {
      --document_.replaceFailures;
      return false;
    }
    document_.text = std::string(bytes);
    return true;
  }
  // Records the wait instead of sleeping. A gtest failure here means the attempt numbers do not
  // follow the count of earlier waits.
  void WaitBeforeRetry(int attempt) override {
    ++document_.waits;
    EXPECT_EQ(attempt, document_.waits);
  }

 private:
  // The bytes are cleared first, so every kind other than Read hands back an empty string,
  // including scripted TooLarge and Busy reads.
  RecordFileRead ReadNow(std::string& bytes) {
    bytes.clear();
    if (!document_.reads.empty()) {
      const ScriptedRead next = document_.reads.front();
      document_.reads.pop_front();
      if (next.kind == RecordFileRead::Read) bytes = next.bytes;
      return next.kind;
    }
    if (!document_.text) return RecordFileRead::Missing;
    bytes = *document_.text;
    return RecordFileRead::Read;
  }

  // A reference, so the MemoryDocument must outlive every file made from it.
  MemoryDocument& document_;
};

// Each call gives a fresh file over the same document, so two operations can share one document.
std::unique_ptr<RecordFile> MemoryDocument::File() { return std::make_unique<MemoryRecordFile>(*this); }

// Builds the text of a valid records document holding one record per app, each with otherwise
// fixed fields.
std::string Document(const std::vector<std::string>& apps) {
  std::vector<InstallRecord> records;
  for (const std::string& app : apps) records.push_back(InstallRecord{"Adobe Illustrator", app, "p", "1.0", "s", 1});
  return WriteInstallRecords(records);
}

// Returns a sentinel list when there is no document or it does not parse, so a damaged result can
// still be compared to an expected list.
std::vector<std::string> AppsIn(const std::optional<std::string>& text) {
  std::vector<InstallRecord> records;
  if (!text || !ReadInstallRecords(*text, records)) return {"<not a records document>"};
  std::vector<std::string> apps;
  for (const InstallRecord& record : records) apps.push_back(record.app);
  return apps;
}

// Each change puts one record for app, with an empty first field and a last field of 2, unlike the
// records made by Document.
RecordsChange Put(const std::string& app) {
  return [app](std::vector<InstallRecord>& records) { PutRecord(records, InstallRecord{"", app, "p", "1.0", "s", 2}); };
}

ScriptedRead Busy() { return ScriptedRead{}; }

TEST(RecordFileUpdate, NothingTheDocumentHeldIsWrittenOver) {
  const std::string ab = Document({"a", "b"});
  // A busy read for every allowed attempt. The table expects one wait between consecutive attempts
  // and none after the last: with 3 attempts, 2 waits.
  const std::vector<ScriptedRead> busyAlways(kRecordFileAttempts, Busy());
  const int allWaits = kRecordFileAttempts - 1;
  // Each row scripts the document and states the outcome. A 60-byte prefix of a valid document is
  // expected to be retried once, not moved aside. A truncated object, a document of another
  // format, or a TooLarge read are moved aside whole and replaced by a document holding only the
  // new record. When moving aside fails, nothing is written.
  const struct {
    const char* why;
    std::optional<std::string> text;
    std::vector<ScriptedRead> reads;
    bool keepAsideFails;
    int replaceFailures;
    bool written;
    std::vector<std::string> apps;  // of the document after the update
    std::vector<std::string> keptAside;
    int waits;
  } cases[] = {
      {"no document", std::nullopt, {}, false, 0, true, {"new"}, {}, 0},
      {"an empty document", "", {}, false, 0, true, {"new"}, {}, 0},
      {"the other records stay", ab, {}, false, 0, true, {"a", "b", "new"}, {}, 0},
      {"busy for a moment", ab, {Busy(), Busy()}, false, 0, true, {"a", "b", "new"}, {}, 2},
      {"busy at every attempt", ab, busyAlways, false, 0, false, {"a", "b"}, {}, allWaits},
      {"read while rewritten in place", ab, {{RecordFileRead::Read, ab.substr(0, 60)}}, false, 0, true,
       {"a", "b", "new"}, {}, 1},
      {"damaged", "{\"format\":", {}, false, 0, true, {"new"}, {"{\"format\":"}, 0},
      {"another format", R"({"format":"tovalin.installs.v2","installs":[]})", {}, false, 0, true, {"new"},
       {R"({"format":"tovalin.installs.v2","installs":[]})"}, 0},
      {"too large", ab, {{RecordFileRead::TooLarge, ""}}, false, 0, true, {"new"}, {ab}, 0},
      {"damaged and can't be moved aside", "{", {}, true, 0, false, {"<not a records document>"}, {}, allWaits},
      {"a write that fails once", ab, {}, false, 1, true, {"a", "b", "new"}, {}, 1},
      {"a write that always fails", ab, {}, false, kRecordFileAttempts, false, {"a", "b"}, {}, allWaits},
  };
  for (const auto& c : cases) {
    MemoryDocument document;
    document.text = c.text;
    document.reads.assign(c.reads.begin(), c.reads.end());
    document.keepAsideFails = c.keepAsideFails;
    document.replaceFailures = c.replaceFailures;
    // The file from File() is a temporary that lives until the end of this full expression, which
    // covers the whole update.
    EXPECT_EQ(UpdateRecordFile(*document.File(), Put("new")), c.written) << c.why;
    if (c.written) {
      EXPECT_EQ(AppsIn(document.text), c.apps) << c.why;
    } else {
      // A failure is judged on the exact text, including nullopt, not on parsed records.
      EXPECT_EQ(document.text, c.text) << c.why << ": a failed update leaves the document as it was";
    }
    EXPECT_EQ(document.keptAside, c.keptAside) << c.why;
    EXPECT_EQ(document.waits, c.waits) << c.why;
  }
}

TEST(RecordsWriter, TwoOperationsFinishingAtOnceKeepBothRecords) {
  MemoryDocument document;
  document.text = Document({"a"});
  // The thread is started before the wait, and the main thread reads only after it, so the held
  // read always belongs to the thread's operation.
  document.holdFirstRead = true;
  std::thread first([&document] { EXPECT_TRUE(ChangeInstallRecords(document.File(), Put("first"))); });
  // The first operation has read the document and not yet written it.
  document.WaitUntilFirstReadHeld();
  // Runs while the first operation is paused between its read and its write. The release only
  // comes after this line, so this call must finish without waiting for the held operation, or the
  // test never ends.
  EXPECT_TRUE(ChangeInstallRecords(document.File(), Put("second")));
  document.ReleaseFirstRead();
  first.join();
  // Both records must survive, so the paused operation's stale read must not overwrite "second";
  // "first" is expected before "second".
  EXPECT_EQ(AppsIn(document.text), (std::vector<std::string>{"a", "first", "second"}));

  // The queue is free again: the next change is written by its own caller.
  EXPECT_TRUE(ChangeInstallRecords(document.File(), Put("third")));
  // The new record is appended after all three earlier ones.
  EXPECT_EQ(AppsIn(document.text), (std::vector<std::string>{"a", "first", "second", "third"}));
}

}  // namespace
}  // namespace corvane
