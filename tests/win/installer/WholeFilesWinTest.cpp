// The whole-file helpers and the install records document on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/InstallRecordsWin.h"
#include "installer/WholeFilesWin.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

TEST(ReadWholeFile, SizeLimitEmptyAndMissingFiles) {
  ScratchFolder scratch;
  PutFile(scratch / L"limit", std::string(kMaxWholeFileBytes, 'a'));
  PutFile(scratch / L"over", std::string(kMaxWholeFileBytes + 1, 'a'));
  PutFile(scratch / L"empty", "");
  std::string bytes = "left over";
  EXPECT_TRUE(ReadWholeFile(scratch / L"limit", bytes));
  EXPECT_EQ(bytes.size(), kMaxWholeFileBytes);
  EXPECT_FALSE(ReadWholeFile(scratch / L"over", bytes));
  EXPECT_TRUE(bytes.empty());
  bytes = "left over";
  EXPECT_TRUE(ReadWholeFile(scratch / L"empty", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(ReadWholeFile(scratch / L"missing", bytes));
  EXPECT_FALSE(ReadWholeFile(scratch.Path(), bytes));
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
  EXPECT_FALSE(WriteFileAtomically(scratch / L"doc", "newer"));
  CloseHandle(open);
  EXPECT_EQ(FileText(scratch / L"doc"), "new");
  EXPECT_FALSE(PathExists(scratch / L"doc.new"));

  EXPECT_FALSE(WriteFileAtomically(scratch / L"missing\\doc", "x"));
  EXPECT_FALSE(PathExists(scratch / L"missing"));
}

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
  EXPECT_EQ(FileText(document), "{\n  \"format\":\"tovalin.installs.v1\",\n  \"installs\": []\n}\n");

  EXPECT_TRUE(RecordInstallIn(data, record));
  record.version = "1.3.0";
  EXPECT_TRUE(RecordInstallIn(data, record));
  std::vector<InstallRecord> read;
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].version, "1.3.0");

  // A document of another format is replaced by one holding only the new record.
  PutFile(document, R"({"format":"other","installs":[{"app":"kept?"}]})");
  EXPECT_TRUE(RecordInstallIn(data, record));
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].app, record.app);

  EXPECT_TRUE(ForgetInstallIn(data, record.app));
  ASSERT_TRUE(ReadInstallRecords(FileText(document), read));
  EXPECT_TRUE(read.empty());
  EXPECT_FALSE(RecordInstallIn("", record));
}

}  // namespace
}  // namespace corvane::testing
