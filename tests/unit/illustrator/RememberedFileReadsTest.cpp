#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "illustrator/FileKnowledge.h"
#include "illustrator/RememberedFileReads.h"
#include "tests/unit/illustrator/FakeDiscoveryReads.h"

namespace corvane {
namespace {

using testing::FakeDiscoveryReads;

constexpr wchar_t kProgram[] = L"C:\\AI\\Support Files\\Contents\\Windows\\Illustrator.exe";
constexpr wchar_t kPrefs[] = L"C:\\Users\\ana\\AppData\\Roaming\\Adobe\\AI\\Adobe Illustrator Prefs";

// A computer whose files have identities, read through one process-wide knowledge.
struct Computer {
  Computer() {
    Write(kProgram, {1, 100, 4096, 5000}, "29.2.1");
    Write(kPrefs, {1, 200, 120, 5000}, "/loadAdditionalPlugins 0\n");
  }

  // Puts a file in place: a version resource for the program, bytes for the preferences.
  void Write(const std::wstring& path, const FileIdentity& identity, const std::string& content) {
    identities[path] = identity;
    if (path == kProgram) {
      system.AddFile(path, VersionInfo{content, "Adobe Illustrator 2025"});
    } else {
      system.AddFile(path, std::nullopt, content);
    }
  }
  void Remove(const std::wstring& path) {
    identities.erase(path);
    system.RemoveFile(path);
  }

  // What one refresh reads for the file at `path`; empty when it cannot be read.
  std::string Read(const std::wstring& path) {
    RememberedFileReads reads(system, std::bind_front(&Computer::Identity, this), knowledge);
    if (path == kProgram) {
      VersionInfo info;
      return reads.ReadVersionInfo(path, info) ? info.version : std::string();
    }
    std::string bytes;
    return reads.ReadPreferencesFile(path, bytes) ? bytes : std::string();
  }
  int SystemReads(const std::wstring& path) const {
    const auto found = system.Reads().find((path == kProgram ? L"Version " : L"Preferences ") + path);
    return found == system.Reads().end() ? 0 : found->second;
  }

  bool Identity(const std::wstring& path, FileIdentity& identity) const {
    const auto found = identities.find(path);
    if (found == identities.end()) return false;
    identity = found->second;
    return true;
  }

  FakeDiscoveryReads system;
  std::map<std::wstring, FileIdentity> identities;
  FileKnowledge knowledge;
};

// How a file changes between two refreshes: its identity as `edit` leaves it, with new
// content; or it is removed.
struct Change {
  const char* name;
  void (*edit)(FileIdentity& identity);  // null: unchanged
  bool removed = false;
};

// A second refresh reads the file from the system again exactly when it changed, and
// then answers with what the file holds now.
TEST(RememberedFileReadsTest, ASecondRefreshReadsAFileAgainOnlyWhenItChanged) {
  const Change changes[] = {
      {"unchanged", nullptr},
      {"changed size", [](FileIdentity& identity) { identity.size += 8; }},
      {"changed time", [](FileIdentity& identity) { identity.lastWriteTime += 1; }},
      // Same size and time, another file.
      {"replaced by rename", [](FileIdentity& identity) { identity.fileIndex += 1000; }},
      {"removed", nullptr, true},
  };
  for (const Change& change : changes) {
    for (const std::wstring path : {kProgram, kPrefs}) {
      SCOPED_TRACE(std::string(change.name) + (path == kProgram ? " version resource" : " preferences file"));
      Computer computer;
      const std::string first = computer.Read(path);
      ASSERT_FALSE(first.empty());
      if (change.edit != nullptr) {
        FileIdentity identity = computer.identities.at(path);
        change.edit(identity);
        computer.Write(path, identity, "30.0.0");
      }
      if (change.removed) computer.Remove(path);
      const bool changed = change.edit != nullptr || change.removed;

      const std::string second = computer.Read(path);
      EXPECT_EQ(computer.SystemReads(path), changed ? 2 : 1);
      EXPECT_EQ(second, change.removed ? "" : changed ? "30.0.0" : first);
      EXPECT_EQ(computer.Read(path), second);  // the new state is kept in turn
      EXPECT_EQ(computer.SystemReads(path), change.removed ? 3 : changed ? 2 : 1);
    }
  }
}

// A file the system could not read is asked for again: a failure is never kept.
TEST(RememberedFileReadsTest, AFailedReadIsNotKept) {
  Computer computer;
  computer.system.RemoveFile(kProgram);  // its identity still reads: the read itself fails
  EXPECT_EQ(computer.Read(kProgram), "");
  computer.Write(kProgram, computer.identities.at(kProgram), "29.2.1");
  EXPECT_EQ(computer.Read(kProgram), "29.2.1");
  EXPECT_EQ(computer.SystemReads(kProgram), 2);
}

}  // namespace
}  // namespace corvane
