// Two Illustrators whose folders have the same last name, on one disk: each keeps its
// own backup folder (the first to claim the plain name keeps it, the other gets a name
// of its own), the names hold from run to run, and a cut plan of one is recovered
// without touching the other's plug-in or backup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "illustrator/PathText.h"
#include "illustrator/PluginSearch.h"
#include "installer/BackupClaim.h"
#include "installer/BackupFolder.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanPaths.h"
#include "installer/Recovery.h"
#include "MemoryFileSystem.h"

namespace corvane::testing {
namespace {

using Files = std::map<std::string, std::string>;

const std::string kDataFolder = "C:\\Users\\ana\\AppData\\Roaming\\Tovalin";
const std::string kPlain = kDataFolder + "\\Backup\\Adobe Illustrator 2025";

IllustratorInstall IllustratorIn(const std::wstring& folder) {
  IllustratorInstall install;
  install.productName = "Adobe Illustrator 2025";
  install.version = "29.2.1";
  install.folder = folder;
  install.exePath = IllustratorProgramPath(folder);
  return install;
}

std::string PluginsOf(const IllustratorInstall& install) { return PathToUtf8(install.folder) + "\\Plug-ins"; }

// C:\Program Files\Adobe\Adobe Illustrator 2025 holding "C old" and D:\Apps\Adobe
// Illustrator 2025 holding "D old" in Plug-ins\Tovalin.aip, in this order of discovery.
struct TwoIllustrators {
  TwoIllustrators() {
    for (const IllustratorInstall* install : {&onC, &onD}) {
      fs.AddFile(PathToUtf8(install->exePath), "program");
      fs.AddFile(PluginsOf(*install) + "\\Tovalin.aip", install == &onC ? "C old" : "D old");
    }
    fs.AddFile(source, "new");
  }

  // The update plan as the Manager makes it: the backup folder is claimed first.
  InstallPlan UpdatePlan(const IllustratorInstall& install) {
    const std::string backup = ClaimBackupFolder(kDataFolder, install, fs);
    if (backup.empty()) return {};
    const std::vector<std::wstring> files = FindPluginFiles(install, fs);
    const std::wstring target = PluginTargetFolder(install, files);
    std::vector<std::string> copies;
    for (const std::wstring& copy : PluginCopiesInTarget(files, target)) copies.push_back(PathToUtf8(copy));
    return BuildInstallPlan(source, PathToUtf8(target), copies, backup);
  }
  bool Update(const IllustratorInstall& install) { return RunPlan(UpdatePlan(install), fs).committed; }

  // A start: every found Illustrator is recovered, in order, with Illustrator closed.
  void RecoverAll() {
    RecoveryChecks checks;
    checks.dataFolder = kDataFolder;
    checks.illustratorRunning = [] { return false; };
    checks.canWriteFolder = [](const std::wstring&) { return true; };
    for (const IllustratorInstall* install : {&onC, &onD}) {
      EXPECT_TRUE(RecoverCutShortInstall(*install, checks, fs, fs)) << PathToUtf8(install->folder);
    }
  }

  std::string BackupOf(const IllustratorInstall& install) { return FindBackupFolder(kDataFolder, install, fs); }
  // The plug-in files in an Illustrator's backup folder, by relative key.
  Files BackedUp(const IllustratorInstall& install) {
    Files files;
    for (const auto& [path, content] : fs.Tree(BackupOf(install))) {
      if (path.ends_with(".aip")) files[path] = content;
    }
    return files;
  }
  // The contents of the plug-in files the Illustrator loads.
  Files Loaded(const IllustratorInstall& install) {
    Files files;
    for (const std::wstring& file : FindPluginFiles(install, fs)) {
      files[PlanPathKey(PathToUtf8(file))] = fs.Content(PathToUtf8(file));
    }
    return files;
  }

  MemoryFileSystem fs;
  IllustratorInstall onC = IllustratorIn(L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025");
  IllustratorInstall onD = IllustratorIn(L"D:\\Apps\\Adobe Illustrator 2025");
  std::string source = "C:\\Users\\ana\\AppData\\Local\\Temp\\Tovalin-install-0a1b2c3d\\unpacked\\Tovalin.aip";
};

Files Backup(const std::string& content) { return Files{{"1/tovalin.aip", content}}; }

TEST(BackupFolders, NamesAreThePlainOneAndOneMadeFromTheKey) {
  const TwoIllustrators two;
  EXPECT_EQ(PlainBackupFolder(kDataFolder, two.onC), kPlain);
  EXPECT_EQ(PlainBackupFolder(kDataFolder, two.onD), kPlain);
  // Fixed for good: another name on a later version would strand the backups made before.
  EXPECT_EQ(KeyedBackupFolder(kDataFolder, two.onD), kPlain + "-7579dff8");
  EXPECT_EQ(KeyedBackupFolder(kDataFolder, two.onC), kPlain + "-25c30b12");
  // The key is the normalised program path: another spelling of the folder is the same.
  EXPECT_EQ(KeyedBackupFolder(kDataFolder, IllustratorIn(L"d:/apps/ADOBE ILLUSTRATOR 2025")),
            kDataFolder + "\\Backup\\ADOBE ILLUSTRATOR 2025-7579dff8");
  EXPECT_EQ(PlainBackupFolder("", two.onC), "");
  EXPECT_EQ(KeyedBackupFolder("", two.onC), "");
  // A name another folder's collection or owner record could have is never plain.
  for (const wchar_t* folder : {L"D:\\Apps\\Foo.incoming", L"D:\\Apps\\Foo.OWNER"}) {
    EXPECT_EQ(PlainBackupFolder(kDataFolder, IllustratorIn(folder)), "") << PathToUtf8(folder);
    EXPECT_TRUE(IsBackupEntry(KeyedBackupFolder(kDataFolder, IllustratorIn(folder)))) << PathToUtf8(folder);
  }
  EXPECT_TRUE(IsOwnerRecord(OwnerRecordPath(kPlain)));
  EXPECT_FALSE(IsOwnerRecord(kPlain));
  EXPECT_FALSE(IsOwnerRecord("C:\\Users\\ana\\Documents\\Tovalin.owner"));
}

TEST(BackupFolders, TheOwnerRecordDecidesTheFolder) {
  const std::string record = OwnerRecordPath(kPlain);
  const std::string keyOfC = InstallKey(IllustratorIn(L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025")) + "\n";
  const std::string keyOfD = InstallKey(IllustratorIn(L"D:\\Apps\\Adobe Illustrator 2025")) + "\n";
  const std::string keyed = kPlain + "-7579dff8";
  const struct {
    const char* state;
    const char* content;  // of the record; nullptr: no record, "<folder>": a folder there
    std::string found;    // FindBackupFolder for the Illustrator on D:
    std::string claimed;  // ClaimBackupFolder for it
    std::string recordAfter;
  } cases[] = {
      {"no record", nullptr, kPlain, kPlain, keyOfD},
      {"its own record", keyOfD.c_str(), kPlain, kPlain, keyOfD},
      {"the other's record", keyOfC.c_str(), keyed, keyed, keyOfC},
      {"the other's record cut off", "c:\\program fi", kPlain, kPlain, keyOfD},
      {"an empty record", "", kPlain, kPlain, keyOfD},
      {"a record that can't be read", "<folder>", "", "", "<folder>"},
  };
  for (const auto& c : cases) {
    TwoIllustrators two;
    if (c.content != nullptr && std::string(c.content) == "<folder>") {
      two.fs.AddFolder(record);
    } else if (c.content != nullptr) {
      two.fs.AddFile(record, c.content);
    }
    EXPECT_EQ(FindBackupFolder(kDataFolder, two.onD, two.fs), c.found) << c.state;
    EXPECT_EQ(two.fs.Exists(record), c.content != nullptr) << c.state << ": finding wrote nothing";
    EXPECT_EQ(ClaimBackupFolder(kDataFolder, two.onD, two.fs), c.claimed) << c.state;
    EXPECT_EQ(two.fs.IsFolder(record) ? "<folder>" : two.fs.Content(record), c.recordAfter) << c.state;
    // Without a readable record no plan is made for it.
    EXPECT_EQ(two.UpdatePlan(two.onD).Empty(), c.claimed.empty()) << c.state;
  }
}

TEST(BackupFolders, EachUpdateKeepsItsOwnBackupUnderANameThatHoldsFromRunToRun) {
  for (const bool cFirst : {true, false}) {
    const std::string where = cFirst ? "C: updated first" : "D: updated first";
    TwoIllustrators two;
    const IllustratorInstall& first = cFirst ? two.onC : two.onD;
    const IllustratorInstall& second = cFirst ? two.onD : two.onC;
    ASSERT_TRUE(two.Update(first)) << where;
    ASSERT_TRUE(two.Update(second)) << where;
    EXPECT_EQ(two.BackupOf(first), kPlain) << where;
    EXPECT_EQ(two.BackupOf(second), KeyedBackupFolder(kDataFolder, second)) << where;
    EXPECT_EQ(two.BackedUp(two.onC), Backup("C old")) << where;
    EXPECT_EQ(two.BackedUp(two.onD), Backup("D old")) << where;

    // The next run finds the same folders and replaces each backup in its own place.
    two.fs.Restart();
    ASSERT_TRUE(two.Update(second)) << where;
    ASSERT_TRUE(two.Update(first)) << where;
    EXPECT_EQ(two.BackupOf(first), kPlain) << where;
    EXPECT_EQ(two.BackupOf(second), KeyedBackupFolder(kDataFolder, second)) << where;
    const Files root = two.fs.Tree(kDataFolder + "\\Backup");
    Files entries;
    for (const auto& [path, content] : root) {
      if (path.find('/') == std::string::npos) entries[path] = content == "<folder>" ? content : "<file>";
    }
    const std::string keyedName = PlanPathKey(LeafName(KeyedBackupFolder(kDataFolder, second)));
    EXPECT_EQ(entries, (Files{{"adobe illustrator 2025", "<folder>"},
                              {"adobe illustrator 2025.owner", "<file>"},
                              {keyedName, "<folder>"}}))
        << where << ": no third folder, no collection left";
    EXPECT_EQ(two.BackedUp(two.onC), Backup("new")) << where;
    EXPECT_EQ(two.BackedUp(two.onD), Backup("new")) << where;
  }
}

// The plan of one cut at every call, then a start that recovers both Illustrators,
// twice: the cut one ends before or after its update, the other is not touched.
TEST(BackupFolders, ACutUpdateOfOneIsRecoveredWithoutTouchingTheOther) {
  for (const bool cutOnC : {true, false}) {
    TwoIllustrators clean;
    ASSERT_TRUE(clean.Update(clean.onC) && clean.Update(clean.onD));
    clean.fs.AddFile(clean.source + ".newer", "newer");
    clean.source += ".newer";
    clean.fs.Restart();
    ASSERT_TRUE(clean.Update(cutOnC ? clean.onC : clean.onD));
    const int calls = clean.fs.Calls();
    for (int cut = 1; cut <= calls; ++cut) {
      const std::string where = std::string(cutOnC ? "C:" : "D:") + " cut at call " + std::to_string(cut);
      TwoIllustrators two;
      ASSERT_TRUE(two.Update(two.onC) && two.Update(two.onD)) << where;
      two.fs.AddFile(two.source + ".newer", "newer");
      two.source += ".newer";
      const IllustratorInstall& cutOne = cutOnC ? two.onC : two.onD;
      const IllustratorInstall& other = cutOnC ? two.onD : two.onC;
      const Files otherLoaded = two.Loaded(other);
      const Files otherBackup = two.BackedUp(other);
      const Files cutLoaded = two.Loaded(cutOne);
      const Files cutBackup = two.BackedUp(cutOne);
      ASSERT_EQ(cutBackup, Backup(cutOnC ? "C old" : "D old")) << where;

      two.fs.Restart();
      two.fs.CrashAtCall(cut, true);
      static_cast<void>(RunPlan(two.UpdatePlan(cutOne), two.fs));
      two.fs.Restart();
      for (int start = 1; start <= 2; ++start) {
        two.RecoverAll();
        EXPECT_EQ(two.Loaded(other), otherLoaded) << where << ", start " << start;
        EXPECT_EQ(two.BackedUp(other), otherBackup) << where << ", start " << start;
        const Files loaded = two.Loaded(cutOne);
        if (loaded == cutLoaded) {
          EXPECT_EQ(two.BackedUp(cutOne), cutBackup) << where << ", start " << start << ": undone";
        } else {
          for (const auto& [path, content] : loaded) EXPECT_EQ(content, "newer") << where << ", start " << start;
          EXPECT_EQ(two.BackedUp(cutOne), Backup("new")) << where << ", start " << start << ": done";
        }
        EXPECT_FALSE(two.fs.Exists(two.BackupOf(cutOne) + ".incoming")) << where;
      }
    }
  }
}

// A backup folder made before owner records existed has none: the first Illustrator that
// uses it keeps it, also through a recovery of a collection left from before, and the
// other one's update goes elsewhere.
TEST(BackupFolders, ABackupFromBeforeStaysWithTheFirstIllustratorThatUsesIt) {
  for (const bool cFirst : {true, false}) {
    const std::string where = cFirst ? "C: first" : "D: first";
    TwoIllustrators two;
    two.fs.AddFile(kPlain + "\\1\\Tovalin.aip", "older");
    const IllustratorInstall& first = cFirst ? two.onC : two.onD;
    const IllustratorInstall& second = cFirst ? two.onD : two.onC;
    // The first one's change displaces nothing (a first install), so the backup stays.
    ASSERT_TRUE(two.fs.RemoveTree(PluginsOf(first) + "\\Tovalin.aip"));
    ASSERT_TRUE(two.Update(first)) << where;
    ASSERT_TRUE(two.Update(second)) << where;
    EXPECT_EQ(two.BackupOf(first), kPlain) << where;
    EXPECT_EQ(two.BackedUp(first), Backup("older")) << where;
    EXPECT_EQ(two.BackedUp(second), Backup(cFirst ? "D old" : "C old")) << where;
  }

  // A collection cut short by an earlier version: the start recovers C: first, which
  // finishes it into the plain folder and so keeps it.
  TwoIllustrators two;
  two.fs.AddFile(kPlain + ".incoming\\1\\Tovalin.aip", "displaced earlier");
  two.RecoverAll();
  EXPECT_EQ(two.BackupOf(two.onC), kPlain);
  EXPECT_EQ(two.BackedUp(two.onC), Backup("displaced earlier"));
  ASSERT_TRUE(two.Update(two.onD));
  EXPECT_EQ(two.BackedUp(two.onC), Backup("displaced earlier")) << "the other's update kept out of it";
  EXPECT_EQ(two.BackedUp(two.onD), Backup("D old"));
}

}  // namespace
}  // namespace corvane::testing
