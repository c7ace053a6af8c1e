// The whole-file helpers and the install records document on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/InstallRecordsWin.h"
#include "installer/WholeFilesWin.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

// A file of exactly kMaxWholeFileBytes reads, and one byte more fails; every failure empties
// `bytes`, so stale content never passes as a read.
TEST(ReadWholeFile, SizeLimitEmptyAndMissingFiles) {
  ScratchFolder scratch;
  PutFile(scratch / L"limit", std::string(kMaxWholeFileBytes, 'a'));
  PutFile(scratch / L"over", std::string(kMaxWholeFileBytes + 1, 'a'));
  PutFile(scratch / L"empty", "");
  std::string bytes = "left over";
  EXPECT_TRUE(ReadWholeFile(scratch / L"limit", bytes));
  EXPECT_EQ(bytes.size(), kMaxWholeFileBytes);
  EXPECT_FALSE(ReadWholeFile(scratch / L"over", bytes));
  // The failed read of "over" cleared the earlier "aaa..." content.
  EXPECT_TRUE(bytes.empty());
  bytes = "left over";
  EXPECT_TRUE(ReadWholeFile(scratch / L"empty", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(ReadWholeFile(scratch / L"missing", bytes));
  // A folder is not a whole file, so reading it fails.
  EXPECT_FALSE(ReadWholeFile(scratch.Path(), bytes));

  // Why a read failed: a file held open without sharing is there, not missing.
  HANDLE held = CreateFileW((scratch / L"limit").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  // The table below expects "limit" to be Failed only because this handle blocks sharing, so the
  // open must succeed first.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const struct {
    std::wstring path;
    WholeFileRead read;
  } reasons[] = {
      {scratch / L"empty", WholeFileRead::Read},
      {scratch / L"over", WholeFileRead::TooLarge},
      {scratch / L"missing", WholeFileRead::Missing},
      {scratch / L"missing\\file", WholeFileRead::Missing},
      {scratch / L"limit", WholeFileRead::Failed},
      {scratch.Path(), WholeFileRead::Failed},
  };
  // Each path must give its reason and leave `bytes` empty; a missing parent folder
  // ("missing\file") still counts as Missing, not Failed.
  for (const auto& reason : reasons) {
    EXPECT_EQ(ReadWholeFileTelling(reason.path, bytes), reason.read) << Utf8(reason.path);
    EXPECT_TRUE(bytes.empty()) << Utf8(reason.path);
  }
  CloseHandle(held);
}

TEST(WriteFileAtomically, ReplacesOrLeavesTheOldFile) {
  ScratchFolder scratch;
  PutFile(scratch / L"doc", "old");
  EXPECT_TRUE(WriteFileAtomically(scratch / L"doc", "new"));
  EXPECT_EQ(FileText(scratch / L"doc"), "new");
  EXPECT_FALSE(PathExists(scratch / L"doc.new"));

  // A file open without sharing can't be replaced: the old bytes stay, no ".new" is left.
  HANDLE open = CreateFileW((scratch / L"doc").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  // The handle opened without sharing blocks the replacement, so the call fails and "doc" keeps
  // "new".
  EXPECT_FALSE(WriteFileAtomically(scratch / L"doc", "newer"));
  CloseHandle(open);
  EXPECT_EQ(FileText(scratch / L"doc"), "new");
  EXPECT_FALSE(PathExists(scratch / L"doc.new"));

  // A missing parent folder is not created, unlike with PutFile.
  EXPECT_FALSE(WriteFileAtomically(scratch / L"missing\\doc", "x"));
  EXPECT_FALSE(PathExists(scratch / L"missing"));
}

// The second write returns false and leaves "0" in place; an empty file is a valid new file.
TEST(WriteNewFile, OnlyWhenThereIsNoFileYet) {
  ScratchFolder scratch;
  EXPECT_TRUE(WriteNewFile(scratch / L"answer", "0"));
  EXPECT_FALSE(WriteNewFile(scratch / L"answer", "3"));
  EXPECT_EQ(FileText(scratch / L"answer"), "0");
  EXPECT_TRUE(WriteNewFile(scratch / L"empty", ""));
  EXPECT_EQ(FileText(scratch / L"empty"), "");
}

TEST(InstallRecordsFile, RecordingAndForgettingKeepAWellFormedDocument) {
  ScratchFolder scratch;
  const std::string data = Utf8(scratch.Path());
  const std::wstring document = scratch / L"installs.json";
  InstallRecord record{"Adobe Illustrator 2025", "C:\\AI\\Illustrator.exe", "C:\\AI\\Plug-ins\\Tovalin.aip", "1.2.0",
                       "ab", 100};

  // Removing from an Illustrator without a record still leaves an empty document.
  EXPECT_TRUE(ForgetInstallIn(data, record.app));
  // The exact empty document holds the format tag and an empty installs array.
  EXPECT_EQ(FileText(document), "{\n  \"format\":\"tovalin.installs.v1\",\n  \"installs\": []\n}\n");

  EXPECT_TRUE(RecordInstallIn(data, record));
  record.version = "1.3.0";
  // Recording the same app again replaces its record, so one record with version 1.3.0 remains.
  EXPECT_TRUE(RecordInstallIn(data, record));
  std::vector<InstallRecord> read;
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].version, "1.3.0");

  // A document of another format is kept aside and replaced by one holding only the
  // new record; so is a damaged one, under the next free name.
  const std::string otherFormat = R"({"format":"other","installs":[{"app":"kept"}]})";
  PutFile(document, otherFormat);
  EXPECT_TRUE(RecordInstallIn(data, record));
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].app, record.app);
  EXPECT_EQ(FileText(document + L".damaged"), otherFormat);
  // Truncated JSON is damaged; ".damaged" is already taken, so it goes to ".damaged-2" and the
  // first copy stays.
  PutFile(document, "{\"format\":");
  EXPECT_TRUE(RecordInstallIn(data, record));
  EXPECT_EQ(FileText(document + L".damaged-2"), "{\"format\":");
  EXPECT_EQ(FileText(document + L".damaged"), otherFormat);
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  EXPECT_EQ(read.size(), 1u);

  EXPECT_TRUE(ForgetInstallIn(data, record.app));
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  EXPECT_TRUE(read.empty());
  // With an empty data folder path, recording fails.
  EXPECT_FALSE(RecordInstallIn("", record));
}

// The records document on disk, perhaps held open without sharing by another program,
// which lets go of it right after the first read when `letsGo`. Waits do not sleep.
class HeldRecordFile : public WinRecordFile {
 public:
  // None opens nothing; LetsGoAfterFirstRead releases the handle after the first Read;
  // HoldsThroughout keeps it until LetGo or destruction.
  enum class Holder { None, LetsGoAfterFirstRead, HoldsThroughout };
  // The document must already exist; otherwise held_ is invalid and Held() is false, which the
  // tests assert against.
  HeldRecordFile(const std::wstring& path, Holder holder)
      : WinRecordFile(path),
        held_(holder == Holder::None
                  ? INVALID_HANDLE_VALUE
                  : CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)),
        letsGo_(holder == Holder::LetsGoAfterFirstRead) {}
  ~HeldRecordFile() override { LetGo(); }
  HeldRecordFile(const HeldRecordFile&) = delete;
  HeldRecordFile& operator=(const HeldRecordFile&) = delete;

  // The base read runs while the handle is still held, so it fails first; only then is the holder
  // released, so the retry can succeed.
  RecordFileRead Read(std::string& bytes) override {
    const RecordFileRead read = WinRecordFile::Read(bytes);
    if (letsGo_) LetGo();
    return read;
  }
  // Counts waits instead of sleeping; a wait comes between attempts, so a document held throughout
  // gives kRecordFileAttempts - 1 waits.
  void WaitBeforeRetry(int) override { ++waits; }
  // Resetting to INVALID_HANDLE_VALUE makes a second call, as from the destructor, a no-op.
  void LetGo() {
    if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
    held_ = INVALID_HANDLE_VALUE;
  }
  bool Held() const { return held_ != INVALID_HANDLE_VALUE; }

  int waits = 0;

 private:
  HANDLE held_;
  bool letsGo_;
};

// Only the app path varies, so records differ by app alone.
InstallRecord RecordOf(const std::string& app) {
  return InstallRecord{"Adobe Illustrator 2025", app, "C:\\AI\\Plug-ins\\Tovalin.aip", "1.2.0", "ab", 100};
}

// The update callback adds a record for C:\C\Illustrator.exe.
void PutNew(std::vector<InstallRecord>& records) { PutRecord(records, RecordOf("C:\\C\\Illustrator.exe")); }

TEST(InstallRecordsFile, ADocumentHeldOpenIsReadAgainAndNeverWrittenOver) {
  ScratchFolder scratch;
  const std::wstring document = scratch / L"installs.json";
  const std::string before =
      WriteInstallRecords({RecordOf("C:\\A\\Illustrator.exe"), RecordOf("C:\\B\\Illustrator.exe")});

  // Let go between the failed read and the write: that write would drop both records.
  // The document is read again instead, and every record stays.
  PutFile(document, before);
  HeldRecordFile briefly(document, HeldRecordFile::Holder::LetsGoAfterFirstRead);
  ASSERT_TRUE(briefly.Held());
  // The first read fails, one wait follows, and the second read finds A and B, so the write holds
  // three records.
  EXPECT_TRUE(UpdateRecordFile(briefly, PutNew));
  EXPECT_EQ(briefly.waits, 1);
  std::vector<InstallRecord> read;
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].app, "C:\\A\\Illustrator.exe");
  // The new record comes last, at index 2, after the two read back.
  EXPECT_EQ(read[2].app, "C:\\C\\Illustrator.exe");

  // Held through every attempt: nothing is written.
  PutFile(document, before);
  HeldRecordFile throughout(document, HeldRecordFile::Holder::HoldsThroughout);
  ASSERT_TRUE(throughout.Held());
  EXPECT_FALSE(UpdateRecordFile(throughout, PutNew));
  EXPECT_EQ(throughout.waits, kRecordFileAttempts - 1);
  throughout.LetGo();
  EXPECT_EQ(FileText(document), before);
  // A failed update leaves no "installs.json.new" behind.
  EXPECT_FALSE(PathExists(document + L".new"));
}

// With ".damaged" and ".damaged-2" to ".damaged-9" all taken, the test expects the update to fail
// and both the document and its old copies to stay as they were.
TEST(InstallRecordsFile, ADamagedDocumentWithNoFreeNameBesideItStays) {
  ScratchFolder scratch;
  const std::wstring document = scratch / L"installs.json";
  PutFile(document, "{");
  PutFile(document + L".damaged", "1");
  for (int number = 2; number <= 9; ++number) PutFile(document + L".damaged-" + std::to_wstring(number), "n");
  HeldRecordFile file(document, HeldRecordFile::Holder::None);
  EXPECT_FALSE(UpdateRecordFile(file, PutNew));
  EXPECT_EQ(FileText(document), "{");
  EXPECT_EQ(FileText(document + L".damaged"), "1");
}

}  // namespace
}  // namespace corvane::testing
