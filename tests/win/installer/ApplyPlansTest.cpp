// ApplyPlans on real folders: directly, through the elevated copy (forced by a write
// test that refuses the Illustrator folders), with a declined prompt, and with answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "illustrator/IllustratorInstall.h"
#include "installer/ApplyPlansWin.h"
#include "installer/DataFolderWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/PinnedPathWin.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExchange.h"
#include "installer/PlanText.h"
#include "installer/WholeFilesWin.h"
#include "PlanSite.h"
#include "support/TextConversionWin.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

// Illustrators in a scratch folder that the elevated copy finds by itself, their work
// folders with the unpacked plug-in file, and their backups in this account's own
// backup root (the only one the elevated copy accepts), removed at the end. Each
// Illustrator's folder name gets a suffix no other run uses.
class Operation {
 public:
  Operation() = default;
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;
  ~Operation() {
    for (std::size_t index = 0; index < installs.size(); ++index) {
      RemoveBackup(Backup(index));
      RemoveKeyedBackups(Backup(index));
    }
  }

  // Adds an Illustrator; `installed` is the content of the plug-in file it has already.
  void Add(const std::wstring& name, const std::string& installed, bool writable) {
    IllustratorInstall install;
    install.productName = "Adobe " + Utf8(name);
    install.version = "29.0.0";
    install.folder = scratch / (name + suffix_);
    install.exePath = IllustratorProgramPath(install.folder);
    found_.push_back(std::make_unique<FoundIllustrator>(install.folder));
    CreateDirectoryW((install.folder + L"\\Plug-ins").c_str(), nullptr);
    if (!installed.empty()) PutFile(install.folder + L"\\Plug-ins\\Tovalin.aip", installed);
    installs.push_back(install);
    writable_.push_back(writable);
    work.push_back(std::make_unique<WorkFolder>());
    PutFile(*work.back() / L"unpacked\\Tovalin.aip", "new");
    sources.push_back(*work.back() / L"unpacked\\Tovalin.aip");
    workFolders.push_back(work.back()->Path());
    results.emplace_back();
    results.back().pluginSha256 = Sha256Hex("new");  // as the download step read it from the archive
  }

  // The real surroundings, but a write test that refuses the Illustrators marked
  // unwritable: their plans go to the elevated copy, which is this build's
  // TovalinManager.exe.
  PlanContext Context() const {
    PlanContext context;
    context.dataFolder = DataFolder();
    context.canWriteFolder = [this](const std::wstring& folder) {
      for (std::size_t index = 0; index < installs.size(); ++index) {
        if (folder.rfind(installs[index].folder, 0) == 0) return static_cast<bool>(writable_[index]);
      }
      return true;
    };
    context.program = ManagerProgram();
    context.startElevated = StartElevated;
    return context;
  }

  std::wstring Plugin(std::size_t index) const { return scratch / (Name(index) + L"\\Plug-ins\\Tovalin.aip"); }
  std::wstring Backup(std::size_t index) const { return OwnBackupRoot() + L"\\" + Leaf(index); }
  std::wstring Name(std::size_t index) const { return installs[index].folder.substr(scratch.Path().size() + 1); }
  std::wstring Leaf(std::size_t index) const {
    const std::wstring& folder = installs[index].folder;
    return folder.substr(folder.rfind(L'\\') + 1);
  }

  ScratchFolder scratch;
  std::vector<IllustratorInstall> installs;
  std::vector<std::unique_ptr<WorkFolder>> work;
  std::vector<std::wstring> sources;
  std::vector<std::wstring> workFolders;
  std::vector<DownloadResult> results;

 private:
  // The backup folders of other Illustrators of the same folder name: B + "-" + 8 hex digits.
  static void RemoveKeyedBackups(const std::wstring& backup) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((backup + L"-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const std::wstring root = backup.substr(0, backup.rfind(L'\\') + 1);
    do {
      RemoveBackup(root + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }

  std::wstring suffix_ = L" " + UniqueBackupName(L"");
  std::vector<char> writable_;
  std::vector<std::unique_ptr<FoundIllustrator>> found_;
};

TEST(ApplyPlans, HeldBackPlansAreRunByTheElevatedCopyAndAnswerThroughExitFiles) {
  Operation operation;
  operation.Add(L"Illustrator 2025", "old", false);
  operation.Add(L"Illustrator 2026", "", false);
  operation.Add(L"Illustrator 2024", "old", true);
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, operation.Context());
  for (std::size_t index = 0; index < 3; ++index) {
    const DownloadResult& result = operation.results[index];
    EXPECT_TRUE(result.ok) << index;
    EXPECT_EQ(result.kind, DownloadKind::Ok) << index;
    EXPECT_EQ(result.installedPath, operation.Plugin(index)) << index;
    EXPECT_EQ(FileText(operation.Plugin(index)), "new") << index;
  }
  // The first two went through the elevated copy: one list, one answer per plan.
  EXPECT_EQ(FileText(operation.workFolders[0] + L"\\plans.txt"),
            Utf8(operation.workFolders[0]) + "\\plan.txt\n" + Utf8(operation.workFolders[1]) + "\\plan.txt\n");
  EXPECT_EQ(FileText(operation.workFolders[0] + L"\\plan.txt.exit"), "0");
  EXPECT_EQ(FileText(operation.workFolders[1] + L"\\plan.txt.exit"), "0");
  EXPECT_FALSE(PathExists(operation.workFolders[2] + L"\\plan.txt")) << "the writable one ran here";
  EXPECT_EQ(FileText(operation.Backup(0) + L"\\1\\Tovalin.aip"), "old");
  EXPECT_EQ(FileText(operation.Backup(2) + L"\\1\\Tovalin.aip"), "old");
  EXPECT_FALSE(PathExists(operation.Backup(1)));
}

// Two Illustrators whose folders have the same last name: the first keeps the plain
// backup folder, the other gets its own, also through the elevated copy, whose check
// accepts that folder.
// The plan carries the digest the download step read from the verified archive in
// memory, not one taken from the unpacked file when the plan is made: a file swapped in
// before that moment is placed neither here nor by the elevated copy.
TEST(ApplyPlans, AnUnpackedFileSwappedBeforeThePlanIsMadeIsNeverPlaced) {
  Operation operation;
  operation.Add(L"Illustrator 2025", "old", false);
  operation.Add(L"Illustrator 2024", "old", true);
  for (const std::wstring& source : operation.sources) {
    ASSERT_TRUE(DeleteFileW(source.c_str()));
    PutFile(source, "evil");
  }
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, operation.Context());
  EXPECT_EQ(FileText(operation.workFolders[0] + L"\\plan.txt.exit"), "3");
  for (std::size_t index = 0; index < 2; ++index) {
    EXPECT_FALSE(operation.results[index].ok) << index;
    EXPECT_TRUE(operation.results[index].leftAsBefore) << index;
    EXPECT_EQ(FileText(operation.Plugin(index)), "old") << index;
  }
}

TEST(ApplyPlans, IllustratorsOfTheSameFolderNameKeepTheirBackupsApart) {
  Operation operation;
  operation.Add(L"C\\Adobe Illustrator 2025", "C old", true);
  operation.Add(L"D\\Adobe Illustrator 2025", "D old", false);
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, operation.Context());
  EXPECT_TRUE(operation.results[0].ok && operation.results[1].ok);
  EXPECT_EQ(FileText(operation.workFolders[1] + L"\\plan.txt.exit"), "0");
  const std::wstring plain = operation.Backup(0);
  EXPECT_EQ(FileText(plain + L"\\1\\Tovalin.aip"), "C old");
  EXPECT_EQ(FileText(plain + L".owner"), InstallKey(operation.installs[0]) + "\n");
  std::vector<std::wstring> keyed;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((plain + L"-*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE) << "no backup folder of the second Illustrator";
  do {
    keyed.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  ASSERT_EQ(keyed.size(), 1u);
  EXPECT_EQ(keyed[0].size(), operation.Leaf(0).size() + 9);
  EXPECT_EQ(FileText(plain + L"-" + keyed[0].substr(keyed[0].size() - 8) + L"\\1\\Tovalin.aip"), "D old");
}

TEST(ApplyPlans, ADeclinedPromptLeavesTheHeldBackIllustratorsAsTheyWere) {
  for (const DWORD error : {static_cast<DWORD>(ERROR_CANCELLED), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)}) {
    Operation operation;
    operation.Add(L"Illustrator 2025", "old", false);
    operation.Add(L"Illustrator 2026", "old", false);
    operation.Add(L"Illustrator 2024", "old", true);
    PlanContext context = operation.Context();
    int starts = 0;
    context.startElevated = [&](const std::wstring&, const std::wstring&) {
      ++starts;
      ElevatedProcess none;
      none.error = error;
      return none;
    };
    ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, context);
    EXPECT_EQ(starts, 1);
    const DownloadKind expected = error == ERROR_CANCELLED ? DownloadKind::RightsRefused : DownloadKind::NotPutIn;
    for (std::size_t index = 0; index < 2; ++index) {
      EXPECT_FALSE(operation.results[index].ok);
      EXPECT_EQ(operation.results[index].kind, expected) << error;
      EXPECT_TRUE(operation.results[index].leftAsBefore);
      EXPECT_EQ(FileText(operation.Plugin(index)), "old");
    }
    EXPECT_TRUE(operation.results[2].ok) << "a writable Illustrator keeps its direct result";
    EXPECT_EQ(FileText(operation.Plugin(2)), "new");
  }
}

TEST(ApplyPlans, AnswerCodesBecomeResults) {
  const struct {
    const char* answer;
    bool ok;
    bool leftAsBefore;
  } cases[] = {{"0", true, true}, {"2", true, true}, {"3", false, true}, {"4", false, false},
               {"5 read back", false, true}, {"", false, true}, {"x", false, true}};
  Operation operation;
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    operation.Add(L"Illustrator " + std::to_wstring(index), "old", false);
  }
  PlanContext context = operation.Context();
  context.startElevated = [&](const std::wstring&, const std::wstring&) {
    // Stands in for the elevated copy: answers without running anything.
    for (std::size_t index = 0; index < operation.workFolders.size(); ++index) {
      PutFile(operation.workFolders[index] + L"\\plan.txt.exit", cases[index].answer);
    }
    ElevatedProcess done;
    done.process = KernelHandle(CreateEventW(nullptr, TRUE, TRUE, nullptr));
    return done;
  };
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, context);
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(operation.results[index].ok, cases[index].ok) << cases[index].answer;
    EXPECT_EQ(operation.results[index].kind, cases[index].ok ? DownloadKind::Ok : DownloadKind::NotPutIn)
        << cases[index].answer;
    EXPECT_EQ(operation.results[index].leftAsBefore, cases[index].leftAsBefore) << cases[index].answer;
  }
}

TEST(ApplyPlans, RemovalsAndWhatIsNotWorkedOn) {
  Operation operation;
  operation.Add(L"Illustrator 2025", "old", true);
  operation.Add(L"Illustrator 2026", "", true);     // nothing to remove
  operation.Add(L"Illustrator 2024", "old", true);  // its download failed
  operation.Add(L"Illustrator 2023", "old", true);  // no work folder
  operation.results[2].kind = DownloadKind::Damaged;
  operation.workFolders[3].clear();
  ApplyPlans(operation.installs, {}, operation.workFolders, operation.results, operation.Context());
  EXPECT_TRUE(operation.results[0].ok);
  EXPECT_TRUE(operation.results[0].installedPath.empty());
  EXPECT_FALSE(PathExists(operation.Plugin(0)));
  EXPECT_EQ(FileText(operation.Backup(0) + L"\\1\\Tovalin.aip"), "old");
  EXPECT_EQ(operation.results[1].kind, DownloadKind::NotPutIn);
  EXPECT_EQ(operation.results[2].kind, DownloadKind::Damaged);
  EXPECT_FALSE(operation.results[2].ok);
  EXPECT_EQ(FileText(operation.Plugin(2)), "old");
  EXPECT_EQ(operation.results[3].kind, DownloadKind::NotPutIn);
  EXPECT_EQ(FileText(operation.Plugin(3)), "old");
}

TEST(ApplyPlans, ACollectionTheRecoveryCouldNotCommitIsNeverCleared) {
  Operation operation;
  operation.Add(L"Illustrator 2025", "current", true);
  // An earlier plan was cut short after displacing a copy, and the backup can't be
  // replaced because a file in it is held open: the collection stays after recovery.
  PutFile(operation.Backup(0) + L".incoming\\1\\Tovalin.aip", "old");
  PutFile(operation.Backup(0) + L"\\1\\Tovalin.aip", "older");
  HANDLE open = CreateFileW((operation.Backup(0) + L"\\1\\Tovalin.aip").c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, operation.Context());
  CloseHandle(open);
  EXPECT_FALSE(operation.results[0].ok);
  EXPECT_EQ(operation.results[0].kind, DownloadKind::NotPutIn);
  EXPECT_TRUE(operation.results[0].leftAsBefore);
  // A new plan would have cleared the collection first.
  EXPECT_EQ(FileText(operation.Backup(0) + L".incoming\\1\\Tovalin.aip"), "old");
  EXPECT_EQ(FileText(operation.Plugin(0)), "current");
}

// A roaming folder on a network share ("\\server\share\..."). The share comes from
// CORVANE_SHARE ("\\localhost\name"); the test set-up makes it under Wine, which reads
// "\\server\share" as the folder dosdevices\unc\server\share of its prefix. Without it
// the cases are skipped and say why.
std::wstring ShareRoot() {
  const char* share = std::getenv("CORVANE_SHARE");
  if (share == nullptr) return {};
  const std::wstring root = Utf8ToWide(share);
  return IsFolder(root) ? root : std::wstring();
}

#define SHARE_OR_SKIP(root)                                                                         \
  const std::wstring root = ShareRoot();                                                            \
  if (root.empty()) {                                                                               \
    GTEST_SKIP() << "NOT TESTED: no network share (set CORVANE_SHARE to \\\\server\\share)";          \
  }

// The data folder of a user whose roaming folder is on the share, emptied at the end.
class DataFolderOnShare {
 public:
  explicit DataFolderOnShare(const std::wstring& root)
      : roaming_(root + L"\\Users\\ana-" + std::to_wstring(GetCurrentProcessId()) + L"\\AppData\\Roaming") {}
  ~DataFolderOnShare() { static_cast<void>(RemoveTree(roaming_.substr(0, roaming_.rfind(L"\\AppData")))); }
  DataFolderOnShare(const DataFolderOnShare&) = delete;
  DataFolderOnShare& operator=(const DataFolderOnShare&) = delete;
  std::string Path() const { return Utf8(roaming_ + L"\\Tovalin"); }
  std::wstring Backup(const std::wstring& leaf) const { return roaming_ + L"\\Tovalin\\Backup\\" + leaf; }

 private:
  std::wstring roaming_;
};

// What Wine gives for a share, printed so that the run says what was proven: the share
// is a folder, files on it are written and renamed atomically, it is another volume than
// C:, and the elevated copy's pins refuse it.
TEST(ShareDataFolder, TheShareIsAFolderOfItsOwnThatIsNeverPinned) {
  SHARE_OR_SKIP(root);
  ScratchFolder scratch;
  DataFolderOnShare data(root);
  const std::wstring file = Utf8ToWide(data.Path()) + L"\\probe.txt";
  PutFile(file, "probe");
  EXPECT_EQ(FileText(file), "probe");
  EXPECT_TRUE(MoveFileExW(file.c_str(), (file + L".moved").c_str(), MOVEFILE_WRITE_THROUGH));
  EXPECT_EQ(FileText(file + L".moved"), "probe");
  PutFile(scratch / L"here.txt", "here");
  EXPECT_FALSE(WinInstallFileSystem().OnOneVolume(Utf8(scratch / L"here.txt"), data.Path()));
  PinnedPaths pins;
  EXPECT_FALSE(pins.Pin(file + L".moved"));
  std::cout << "share " << Utf8(root) << ": files written, read and renamed on it; another volume than C:\n";
}

// Plans the Manager runs itself: a first install, an update and a removal keep their
// backups on the share, crossing from C: whole.
TEST(ShareDataFolder, PlansRunHereKeepTheirBackupsOnTheShare) {
  SHARE_OR_SKIP(root);
  DataFolderOnShare data(root);
  Operation operation;
  operation.Add(L"Illustrator 2026", "", true);
  operation.Add(L"Illustrator 2025", "old", true);
  PlanContext context = operation.Context();
  context.dataFolder = data.Path();
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, context);
  for (std::size_t index = 0; index < 2; ++index) {
    EXPECT_TRUE(operation.results[index].ok) << index;
    EXPECT_EQ(FileText(operation.Plugin(index)), "new") << index;
  }
  EXPECT_FALSE(PathExists(data.Backup(operation.Leaf(0))));
  EXPECT_EQ(FileText(data.Backup(operation.Leaf(1)) + L"\\1\\Tovalin.aip"), "old");
  EXPECT_TRUE(PathExists(data.Backup(operation.Leaf(1)) + L".owner"));

  std::vector<DownloadResult> removal(1);
  ApplyPlans({operation.installs[0]}, {}, {operation.workFolders[0]}, removal, context);
  EXPECT_TRUE(removal[0].ok);
  EXPECT_FALSE(PathExists(operation.Plugin(0)));
  EXPECT_EQ(FileText(data.Backup(operation.Leaf(0)) + L"\\1\\Tovalin.aip"), "new");
}

// Through the elevated copy, which holds every folder it works in and can't on a share:
// a first install goes to it without the backup area; an update, which needs a backup,
// is not put before it (no prompt) and says why.
TEST(ShareDataFolder, TheElevatedCopyInstallsWhenNoBackupIsNeeded) {
  SHARE_OR_SKIP(root);
  DataFolderOnShare data(root);
  Operation operation;
  operation.Add(L"Illustrator 2026", "", false);
  operation.Add(L"Illustrator 2025", "old", false);
  PlanContext context = operation.Context();
  context.dataFolder = data.Path();
  ApplyPlans(operation.installs, operation.sources, operation.workFolders, operation.results, context);
  EXPECT_TRUE(operation.results[0].ok);
  EXPECT_EQ(FileText(operation.Plugin(0)), "new");
  EXPECT_EQ(FileText(operation.workFolders[0] + L"\\plan.txt.exit"), "0");
  EXPECT_EQ(FileText(operation.workFolders[0] + L"\\plans.txt"), Utf8(operation.workFolders[0]) + "\\plan.txt\n");

  const DownloadResult& update = operation.results[1];
  EXPECT_FALSE(update.ok);
  EXPECT_EQ(update.kind, DownloadKind::RightsOnShare);
  EXPECT_TRUE(update.leftAsBefore);
  EXPECT_EQ(update.text, data.Path() + "\\Backup");
  EXPECT_EQ(FileText(operation.Plugin(1)), "old");
  EXPECT_FALSE(PathExists(operation.workFolders[1] + L"\\plan.txt"));
}

// A plan with its backup on a share, put before the elevated copy by hand: not run, and
// the answer says why.
TEST(ShareDataFolder, TheElevatedCopyRefusesAPlanOnAShare) {
  SHARE_OR_SKIP(root);
  DataFolderOnShare data(root);
  ScratchFolder scratch;
  PlanSite site(scratch, L"Illustrator 2025");
  PutFile(site.plugins + L"\\Tovalin.aip", "old");
  const std::string backup = data.Path() + "\\Backup\\" + Utf8(UniqueBackupName(L"AI"));
  InstallPlan plan = BuildInstallPlan(Utf8(site.source), Utf8(site.plugins), {Utf8(site.plugins + L"\\Tovalin.aip")}, backup);
  plan.sourceSha256 = Sha256Hex(kNewPluginBytes);
  ASSERT_FALSE(plan.steps.empty());
  const std::vector<std::wstring> plans = {site.Write(WritePlanText(plan))};
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(site.Answer(), "5 " + std::string(kReasonOnShare));
  EXPECT_EQ(FileText(site.plugins + L"\\Tovalin.aip"), "old");
}

}  // namespace
}  // namespace corvane::testing
