// The model with its real Windows platform, end to end under Wine: two stand-in
// Illustrators in scratch folders, the local release service, and a UI thread of the
// test's own that runs what the workers post. After each step the disk is checked:
// the plug-in files, the backups and installs.json in the data folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "controller/ManagerPlatformWin.h"
#include "controller/ManagerState.h"
#include "installer/InstallRecords.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"
#include "tests/win/controller/MessageLoopUiThread.h"
#include "tests/win/controller/ScratchComputer.h"
#include "tests/win/illustrator/StandInProcess.h"
#include "tests/win/releases/ReleaseServiceFixture.h"

namespace corvane::testing {
namespace {

using namespace std::chrono_literals;

// A built stand-in (tests/win/fixtures), by its path below the fixtures folder.
std::wstring Fixture(const std::wstring& relative) {
  std::wstring path = Utf8ToWide(CORVANE_FIXTURES_DIR) + L"\\" + relative;
  for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
  return path;
}

const std::wstring kIllustrator2025 = L"Adobe Illustrator 2025";
const std::wstring kIllustratorBeta = L"Adobe Illustrator (Beta)";

// The file's bytes; "<missing>" when it can't be read.
std::string FileText(const std::wstring& path) {
  std::string bytes;
  return ReadWholeFile(path, bytes) ? bytes : std::string("<missing>");
}

bool PathExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The card of the Illustrator with this program in the view; none when it has none.
std::optional<CardView> CardOf(const ManagerView& view, const std::wstring& program) {
  for (const CardView& card : view.installations) {
    if (lstrcmpiW(Utf8ToWide(card.iconPath).c_str(), program.c_str()) == 0) return card;
  }
  return std::nullopt;
}

int IndexOf(const ManagerView& view, const std::wstring& program) {
  for (std::size_t index = 0; index < view.installations.size(); ++index) {
    if (lstrcmpiW(Utf8ToWide(view.installations[index].iconPath).c_str(), program.c_str()) == 0) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

// What a failed wait prints: every card with its status, button and note.
std::string Describe(const ManagerView& view) {
  std::ostringstream text;
  for (const CardView& card : view.installations) {
    text << card.iconPath << ": state " << static_cast<int>(card.state) << ", button "
         << static_cast<int>(card.buttonKind) << (card.buttonEnabled ? " enabled" : " disabled") << ", status \""
         << (card.statusLines.empty() ? std::string() : card.statusLines.front()) << "\", note \"" << card.notice.text
         << "\"\n";
  }
  for (const InfoLine& line : view.infoLines) text << "info: " << line.text << "\n";
  if (!view.notices.promptText.empty()) text << "prompt: " << view.notices.promptText << "\n";
  return text.str();
}

// The identity of a file on its volume: a file put in place anew has another one.
std::uint64_t FileIdentity(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool read = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  return read ? (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
}

class ManagerStateWin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(computer_.Isolated()) << "the registry or the roaming folder could not be redirected";
    ASSERT_TRUE(loop_.Ready());
    UseScenario("normal");
    program2025_ = computer_.AddIllustrator(Fixture(L"illustrator-2025\\Illustrator.exe"), kIllustrator2025);
    programBeta_ = computer_.AddIllustrator(Fixture(L"illustrator-beta\\Illustrator.exe"), kIllustratorBeta);
    ASSERT_FALSE(program2025_.empty());
    ASSERT_FALSE(programBeta_.empty());
    environment_ = computer_.Environment();
    ManagerCallbacks callbacks;
    callbacks.post = loop_.Poster();
    callbacks.postDelayed = [this](unsigned milliseconds, std::function<void()> call) {
      loop_.PostDelayed(milliseconds, std::move(call));
    };
    callbacks.changed = [] {};
    callbacks.bringToFront = [] {};
    callbacks.closeWindow = [] {};
    state_ = std::make_unique<ManagerState>(environment_, MakeWindowsPlatform(), std::move(callbacks));
    // The window's one-second timer of the close prompt.
    loop_.Every(1000, [this] { state_->PollClose(); });
  }

  void TearDown() override {
    state_.reset();
    UseScenario("normal");
  }

  // Runs the UI thread until no operation runs and `done` holds for the view.
  bool Settle(const std::function<bool(const ManagerView&)>& done, std::chrono::milliseconds limit = 90s) {
    return loop_.PumpUntil([&] { return !state_->IsBusy() && done(state_->View()); }, limit);
  }

  // The card of `program` offers `kind` and can be clicked.
  static bool Offers(const ManagerView& view, const std::wstring& program, CardButtonKind kind) {
    const std::optional<CardView> card = CardOf(view, program);
    return card && card->buttonKind == kind && card->buttonEnabled;
  }

  // The card of `program` has the plug-in and a note from the operation that ended.
  static bool InstalledWithNote(const ManagerView& view, const std::wstring& program) {
    const std::optional<CardView> card = CardOf(view, program);
    return card && card->state == CardState::Installed && !card->notice.text.empty();
  }

  void ExpectSuccessNote(const std::wstring& program) {
    const std::optional<CardView> card = CardOf(state_->View(), program);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->notice.tone, NoticeTone::Success) << card->notice.text;
  }

  // The installation key of the card of that program; empty when none shows it.
  std::string Key(const std::wstring& program) const {
    const ManagerView view = state_->View();
    const int index = IndexOf(view, program);
    return index < 0 ? std::string() : view.installations[static_cast<std::size_t>(index)].key;
  }

  std::wstring PluginIn(const std::wstring& name) const {
    return computer_.Scratch() / (name + L"\\Plug-ins\\Tovalin.aip");
  }
  std::wstring Plugin2025() const { return PluginIn(kIllustrator2025); }
  std::wstring PluginBeta() const { return PluginIn(kIllustratorBeta); }
  // The copy the last update or reinstall displaced.
  std::wstring BackupOf(const std::wstring& name) const {
    return computer_.DataFolderPath() + L"\\Backup\\" + name + L"\\1\\Tovalin.aip";
  }

  // The version installs.json records for the Illustrator with this program; empty
  // when it has no record.
  std::string RecordedVersion(const std::wstring& program) const {
    std::vector<InstallRecord> records;
    if (!ReadInstallRecords(FileText(computer_.DataFolderPath() + L"\\installs.json"), records)) return {};
    for (const InstallRecord& record : records) {
      if (lstrcmpiW(Utf8ToWide(record.app).c_str(), program.c_str()) == 0) return record.version;
    }
    return {};
  }

  ScratchComputer computer_;
  MessageLoopUiThread loop_;
  ManagerEnvironment environment_;
  std::unique_ptr<ManagerState> state_;
  std::wstring program2025_;
  std::wstring programBeta_;
  const std::string currentPlugin_ = FileText(Fixture(L"plugin-current\\Tovalin.aip"));
  const std::string newerPlugin_ = FileText(Fixture(L"plugin-newer\\Tovalin.aip"));
};

TEST_F(ManagerStateWin, InstallsIntoTwoUpdatesWhenANewerReleaseAppearsAndReinstalls) {
  ASSERT_NE(currentPlugin_, "<missing>");
  ASSERT_NE(newerPlugin_, currentPlugin_);
  state_->StartUp(false);
  ASSERT_TRUE(Settle([&](const ManagerView& view) {
    return Offers(view, program2025_, CardButtonKind::Install) && Offers(view, programBeta_, CardButtonKind::Install);
  })) << Describe(state_->View());

  // Install, one card after the other.
  for (const std::wstring& program : {program2025_, programBeta_}) {
    state_->Install(Key(program));
    ASSERT_TRUE(Settle([&](const ManagerView& view) { return InstalledWithNote(view, program); }))
        << Describe(state_->View());
    ExpectSuccessNote(program);
  }
  EXPECT_EQ(FileText(Plugin2025()), currentPlugin_);
  EXPECT_EQ(FileText(PluginBeta()), currentPlugin_);
  EXPECT_FALSE(PathExists(BackupOf(kIllustrator2025))) << "a first install displaces nothing";
  EXPECT_EQ(RecordedVersion(program2025_), "1.2.0");
  EXPECT_EQ(RecordedVersion(programBeta_), "1.2.0");

  // A newer release appears; the plug-in's "update" opening shows the main page (the
  // set-up page has no bulk button), the check finds it and "Update all" updates both.
  UseScenario("newer");
  state_->Opened(ManagerOpening::Update, "", false);
  ASSERT_TRUE(Settle([&](const ManagerView& view) {
    return Offers(view, program2025_, CardButtonKind::Update) && Offers(view, programBeta_, CardButtonKind::Update) &&
           !view.updateAllLabel.empty();
  })) << Describe(state_->View());
  state_->UpdateAll();
  ASSERT_TRUE(Settle([&](const ManagerView& view) {
    return InstalledWithNote(view, program2025_) && InstalledWithNote(view, programBeta_) &&
           !Offers(view, program2025_, CardButtonKind::Update) && !Offers(view, programBeta_, CardButtonKind::Update);
  })) << Describe(state_->View());
  ExpectSuccessNote(program2025_);
  ExpectSuccessNote(programBeta_);
  EXPECT_EQ(FileText(Plugin2025()), newerPlugin_);
  EXPECT_EQ(FileText(PluginBeta()), newerPlugin_);
  EXPECT_EQ(FileText(BackupOf(kIllustrator2025)), currentPlugin_) << "the replaced copy is kept";
  EXPECT_EQ(FileText(BackupOf(kIllustratorBeta)), currentPlugin_);
  EXPECT_EQ(RecordedVersion(program2025_), "1.3.0");
  EXPECT_EQ(RecordedVersion(programBeta_), "1.3.0");

  // Reinstalling puts a fresh copy of the same release in place.
  const std::uint64_t before = FileIdentity(Plugin2025());
  ASSERT_NE(before, 0u);
  state_->Reinstall(Key(program2025_));
  ASSERT_TRUE(state_->IsBusy()) << Describe(state_->View());
  ASSERT_TRUE(Settle([&](const ManagerView& view) { return InstalledWithNote(view, program2025_); }))
      << Describe(state_->View());
  ExpectSuccessNote(program2025_);
  EXPECT_NE(FileIdentity(Plugin2025()), before) << "the file was put in place anew";
  EXPECT_EQ(FileText(Plugin2025()), newerPlugin_);
  EXPECT_EQ(FileText(BackupOf(kIllustrator2025)), newerPlugin_) << "the backup is the copy reinstalling replaced";
  EXPECT_EQ(FileText(PluginBeta()), newerPlugin_) << "the other Illustrator is left alone";
  EXPECT_EQ(RecordedVersion(program2025_), "1.3.0");
}

TEST_F(ManagerStateWin, TheClosePromptClosesARunningIllustratorAndTheInstallGoesOn) {
  state_->StartUp(false);
  ASSERT_TRUE(Settle([&](const ManagerView& view) { return Offers(view, program2025_, CardButtonKind::Install); }))
      << Describe(state_->View());
  StandInProcess illustrator(program2025_);
  ASSERT_TRUE(illustrator.Started());
  ASSERT_NE(illustrator.MainWindow(), nullptr);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, illustrator.Id());
  ASSERT_NE(process, nullptr);

  state_->Install(Key(program2025_));
  EXPECT_FALSE(state_->View().notices.promptText.empty()) << Describe(state_->View());
  // The prompt waits for the user: Illustrator stays and nothing is installed.
  EXPECT_FALSE(loop_.PumpUntil([&] { return !state_->IsBusy(); }, 2s));
  EXPECT_EQ(WaitForSingleObject(process, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_FALSE(PathExists(Plugin2025()));

  state_->CloseAndContinue();
  ASSERT_TRUE(Settle([&](const ManagerView& view) { return InstalledWithNote(view, program2025_); }))
      << Describe(state_->View());
  EXPECT_EQ(WaitForSingleObject(process, 0), static_cast<DWORD>(WAIT_OBJECT_0)) << "Illustrator was asked to close";
  CloseHandle(process);
  ExpectSuccessNote(program2025_);
  EXPECT_TRUE(state_->View().notices.promptText.empty());
  EXPECT_EQ(FileText(Plugin2025()), currentPlugin_);
  EXPECT_EQ(RecordedVersion(program2025_), "1.2.0");
  EXPECT_FALSE(PathExists(PluginBeta())) << "only the chosen Illustrator changes";
}

}  // namespace
}  // namespace corvane::testing
