// Running Illustrators: two stand-ins of different versions, both "Illustrator.exe",
// told apart by their full paths; and the check that runs when a window comes to the
// front.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "illustrator/CachedReads.h"
#include "illustrator/Discovery.h"
#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/ForegroundWin.h"
#include "illustrator/ProcessSnapshotWin.h"
#include "support/NormalizePath.h"
#include "tests/win/common/RedirectedCurrentUser.h"
#include "tests/win/illustrator/ScratchFolder.h"
#include "tests/win/illustrator/StandInProcess.h"
#include "support/SettingsStoreWin.h"

namespace corvane {
namespace {

using testing::ScratchFolder;
using testing::StandInProcess;

// The program's place inside an installation folder, the same one MakeInstallation copies to. The
// leading backslash lets it be appended to a folder with no trailing separator.
constexpr wchar_t kProgram[] = L"\\Support Files\\Contents\\Windows\\Illustrator.exe";

// The same path with other letter case and "/" for "\".
std::wstring OtherSpelling(const std::wstring& path) {
  // Only the separators are swapped here; any change of letter case comes from NormalizePath.
  std::wstring other = NormalizePath(path);
  for (wchar_t& c : other) c = c == L'\\' ? L'/' : c;
  return other;
}

TEST(RunningProcessId, EachInstallationSeesOnlyItsOwnProcess) {
  ScratchFolder scratch;
  const std::wstring ai2024 = scratch / L"Adobe Illustrator 2024";
  const std::wstring ai2025 = scratch / L"Adobe Illustrator 2025";
  const std::wstring ai2023 = scratch / L"Adobe Illustrator 2023";
  for (const auto& [fixture, folder] : {std::pair{CORVANE_FIXTURE_AI_2024, ai2024},
                                        std::pair{CORVANE_FIXTURE_AI_2025, ai2025},
                                        std::pair{CORVANE_FIXTURE_AI_2025, ai2023}}) {
    ASSERT_TRUE(testing::MakeInstallation(fixture, folder));
  }
  {
    StandInProcess running2024(ai2024 + kProgram);
    StandInProcess running2025(ai2025 + kProgram);
    ASSERT_TRUE(running2024.Started());
    ASSERT_TRUE(running2025.Started());

    EXPECT_EQ(RunningProcessId(ai2024 + kProgram), running2024.Id());
    EXPECT_EQ(RunningProcessId(ai2025 + kProgram), running2025.Id());
    EXPECT_EQ(RunningProcessId(OtherSpelling(ai2025 + kProgram)), running2025.Id());
    EXPECT_EQ(RunningProcessId(ai2023 + kProgram), 0u);  // same file name, not running
    // One id per path, in the order asked, with 0 where no process runs that program.
    EXPECT_EQ(RunningProcessIds({ai2023 + kProgram, OtherSpelling(ai2024 + kProgram), ai2025 + kProgram}),
              (std::vector<std::uint32_t>{0, running2024.Id(), running2025.Id()}));

    // One refresh: every card's running state from the one snapshot.
    const testing::RedirectedCurrentUser settings;
    // The user-added folders list the three installations in a fixed order, with 2024 spelled
    // otherwise, so the match to a process has to ignore case and separators.
    WriteMultiString(kIllustratorFoldersValue, {ai2023, OtherSpelling(ai2024), ai2025});
    WinDiscoveryReads system(DiscoveryRoots{scratch / L"Program Files", scratch / L"Roaming"});
    CachedReads reads(system);
    // The snapshot is taken once and handed to discovery, so every installation's running state is
    // judged against the same moment.
    ProcessSnapshot processes = TakeProcessSnapshot();
    const std::vector<DiscoveredIllustrator> found = DiscoverIllustrators(reads, processes);
    ASSERT_EQ(found.size(), 3u);
    // 29 (2023's folder), 29 (2025), 28 (2024, spelled otherwise).
    EXPECT_EQ(found[0].processId, 0u);
    // 2023's folder and 2025 share a version, so only the path-matched processId tells them apart.
    EXPECT_EQ(found[1].processId, running2025.Id());
    EXPECT_EQ(found[2].processId, running2024.Id());

    // Asked to close like a user would, the stand-in ends and no longer counts.
    ASSERT_TRUE(running2025.Close());
    EXPECT_EQ(RunningProcessId(ai2025 + kProgram), 0u);
    EXPECT_EQ(RunningProcessId(ai2024 + kProgram), running2024.Id());
  }
}

// A top-level window standing in for the Manager's.
class ManagerWindowFixture {
 public:
  // The window only has to exist and be shown, so DefWindowProcW handles all its messages.
  ManagerWindowFixture() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"CorvaneForegroundTestWindow";
    RegisterClassExW(&windowClass);
    // Created without WS_VISIBLE, so it stays hidden until the test shows it.
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"Manager", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              nullptr, windowClass.hInstance, nullptr);
  }
  // Destroys the window only when creation succeeded.
  ~ManagerWindowFixture() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  // Copying is deleted so only one object ever destroys the window.
  ManagerWindowFixture(const ManagerWindowFixture&) = delete;
  ManagerWindowFixture& operator=(const ManagerWindowFixture&) = delete;

  HWND Get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

// A true result needs a top-level window of another process whose program is an Illustrator, with
// the Manager's window shown, a model present and no dialog open.
TEST(IsIllustratorForeground, OnlyAnotherProcessesIllustratorWhileTheManagerIsShown) {
  ScratchFolder scratch;
  const std::wstring illustrator = scratch / L"AI 2025" + kProgram;
  const std::wstring renamed = scratch / L"Other\\Photo.exe";
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_AI_2025, illustrator));
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_AI_2025, renamed));
  StandInProcess running(illustrator);
  StandInProcess other(renamed);
  ASSERT_TRUE(running.Started());
  ASSERT_TRUE(other.Started());
  HWND illustratorWindow = running.MainWindow();
  ASSERT_NE(illustratorWindow, nullptr);
  ManagerWindowFixture manager;
  ASSERT_NE(manager.Get(), nullptr);
  ShowWindow(manager.Get(), SW_SHOWNOACTIVATE);
  // Going by the ignored cases below, the second field says whether there is a model and the third
  // counts open dialogs.
  const ManagerWindowState shown{manager.Get(), true, 0};

  std::wstring image;
  // On success the program path of the foreground window's process is written to `image`.
  EXPECT_TRUE(IsIllustratorForeground(illustratorWindow, OBJID_WINDOW, shown, image));
  EXPECT_TRUE(SamePath(image, illustrator));

  const struct {
    const char* name;
    HWND foreground;
    LONG objectId;
    ManagerWindowState manager;
  } ignored[] = {
      {"no window", nullptr, OBJID_WINDOW, shown},
      {"an object inside a window", illustratorWindow, OBJID_CLIENT, shown},
      {"the Manager's own window", manager.Get(), OBJID_WINDOW, shown},
      {"another program", other.MainWindow(), OBJID_WINDOW, shown},
      {"no model yet", illustratorWindow, OBJID_WINDOW, {manager.Get(), false, 0}},
      {"a dialog is open", illustratorWindow, OBJID_WINDOW, {manager.Get(), true, 1}},
      {"no Manager window", illustratorWindow, OBJID_WINDOW, {nullptr, true, 0}},
  };
  for (const auto& c : ignored) {
    std::wstring unchanged = L"unchanged";
    // Each ignored case must return false and leave the output string as it was.
    EXPECT_FALSE(IsIllustratorForeground(c.foreground, c.objectId, c.manager, unchanged)) << c.name;
    EXPECT_EQ(unchanged, L"unchanged") << c.name;
  }

  // Minimised or hidden, the Manager does nothing.
  ShowWindow(manager.Get(), SW_SHOWMINNOACTIVE);
  // The state still says shown, so this rejection comes from the window itself being minimised or
  // hidden.
  EXPECT_FALSE(IsIllustratorForeground(illustratorWindow, OBJID_WINDOW, shown, image));
  ShowWindow(manager.Get(), SW_HIDE);
  EXPECT_FALSE(IsIllustratorForeground(illustratorWindow, OBJID_WINDOW, shown, image));
}

}  // namespace
}  // namespace corvane
