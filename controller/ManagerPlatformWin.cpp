/*
 * Implements ManagerPlatform on Windows, mostly by forwarding each call to the free function of
 * the same name and adding only small guards. Its own code covers closing a process's windows, the
 * update-note write, the clock and the choice of how install plans that need elevation are
 * handled. The one state is elevationAllowed_, fixed when MakeWindowsPlatform builds the object.
 * That factory returns a shared_ptr, so the model and every worker job can hold the same instance.
 */
#include "controller/ManagerPlatformWin.h"

#include <windows.h>

#include <chrono>

#include "app/OldStartsWin.h"
#include "controller/OpenRequestWin.h"
#include "controller/UpdateNote.h"
#include "i18n/LanguageChoiceWin.h"
#include "illustrator/FileIdentityWin.h"
#include "illustrator/IllustratorsWin.h"
#include "illustrator/ProcessSnapshotWin.h"
#include "illustrator/SettingsListsWin.h"
#include "installer/ApplyPlansWin.h"
#include "installer/PlanContextWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallRecordsWin.h"
#include "installer/InstallTempFolderWin.h"
#include "installer/RecoveryWin.h"
#include "installer/WholeFilesWin.h"
#include "releases/ManagerUpdateWin.h"
#include "releases/PluginFetchWin.h"
#include "releases/ReleaseServiceWin.h"
#include "releases/SetUpWin.h"
#include "releases/TempFoldersWin.h"
#include "support/SettingsStoreWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

// The context EnumWindows hands to CloseIfOwnedBy through its LPARAM: the process whose windows
// are to close.
struct WindowsOfProcess {
  DWORD processId = 0;
};

// Called by EnumWindows once per top-level window. It returns TRUE every time so the enumeration
// goes on, because one process may own several visible windows.
BOOL CALLBACK CloseIfOwnedBy(HWND window, LPARAM context) {
  const auto* wanted = reinterpret_cast<const WindowsOfProcess*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Posted, never sent: a busy Illustrator cannot hold up the Manager.
  if (owner == wanted->processId && IsWindowVisible(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

// Holds no data besides elevationAllowed_, so the same instance can be shared between the UI
// thread and worker threads.
class WindowsPlatform final : public ManagerPlatform {
 public:
  explicit WindowsPlatform(bool elevationAllowed) : elevationAllowed_(elevationAllowed) {}

  bool RunningIsInstalledCopy() override { return corvane::RunningIsInstalledCopy(); }
  void CleanOldTempFolders() override { corvane::CleanOldTempFolders(); }
  std::vector<IllustratorInstall> FindIllustrators() override {
    return corvane::FindIllustrators(ProcessFileKnowledge());
  }
  // The recovery's result is dropped, since the interface gives the model nothing to act on.
  void RecoverCutShortInstall(const IllustratorInstall& install) override {
    static_cast<void>(corvane::RecoverCutShortInstall(install));
  }

  std::vector<DiscoveredIllustrator> DiscoverIllustrators() override { return corvane::DiscoverIllustrators(); }
  std::vector<std::uint32_t> RunningProcessIds(const std::vector<std::wstring>& exePaths) override {
    // An empty list answers with an empty vector without looking at the process list; callers read
    // missing entries as not running.
    if (exePaths.empty()) return {};
    return corvane::RunningProcessIds(exePaths);
  }
  void CloseProcessWindows(std::uint32_t processId) override {
    // An id of 0 returns at once. Otherwise a window whose owner could not be read would match,
    // because its owner stays 0.
    if (processId == 0) return;
    WindowsOfProcess wanted{processId};
    // Passing the address of a local is sound here: EnumWindows returns only after its last
    // callback.
    EnumWindows(CloseIfOwnedBy, reinterpret_cast<LPARAM>(&wanted));
  }
  void RememberExpected(const std::vector<std::string>& names) override { corvane::RememberExpected(names); }

  void ChooseLanguage(const std::string& code) override {
    // The choice is stored first, so the following ChooseStartLanguage finds it, or finds it
    // removed for an empty code.
    WriteLanguage(code);
    // The stored choice, or without one the best match for the Windows languages.
    ChooseStartLanguage();
  }
  void PublishUpdateNote(const std::string& dataFolder, const std::string& text) override {
    // The data folder and the note's file name are converted from UTF-8 and joined with a
    // backslash.
    const std::wstring path = Utf8ToWide(dataFolder) + L"\\" + Utf8ToWide(std::string(kUpdateNoteFileName));
    if (text.empty()) {
      DeleteFileW(path.c_str());  // a missing file is fine
      return;
    }
    std::string current;
    // A note already holding the same text is left untouched. For example, a second publish of an
    // unchanged note writes nothing.
    if (ReadWholeFile(path, current) && current == text) return;
    // A failed write is dropped; the next publish tries again because the contents still differ.
    static_cast<void>(WriteFileAtomically(path, text));
  }
  bool WriteOpenRequest(const std::string& dataFolder, const std::wstring& exePath,
                        std::uint32_t processId) override {
    return corvane::WriteOpenRequest(dataFolder, exePath, processId);
  }
  bool StartOrRaiseIllustrator(const std::wstring& exePath, std::uint32_t processId) override {
    return corvane::StartOrRaiseIllustrator(exePath, processId);
  }

  ManagerUpdateDownload DownloadManagerUpdate(const ManagerEnvironment& environment, const std::string& url,
                                              const std::string& sha256) override {
    // Of the environment, only the service base address and the download host go to the download.
    return corvane::DownloadManagerUpdate(url, sha256, environment.serviceBaseAddress, environment.downloadHost);
  }
  void StartManagerUpdate(const std::wstring& path) override { corvane::StartManagerUpdate(path); }
  bool SetUpManager() override { return corvane::SetUpManager(); }

  void RemoveOldStarts() override { static_cast<void>(corvane::RemoveOldStarts()); }
  void RemoveManager() override { corvane::RemoveManager(); }
  bool ManagerRemoved() override { return corvane::ManagerRemoved(); }
  void ShowManagerFolder() override { corvane::ShowManagerFolder(); }

  std::int64_t Now() override {
    // duration_cast truncates toward zero, so 1.9 seconds past a whole second counts as that
    // second.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  ReleaseCheck AskForRelease(const ManagerEnvironment& environment) override {
    return corvane::AskForRelease(environment);
  }
  std::wstring NewWorkFolder() override { return NewInstallTempFolder(); }
  DownloadResult FetchPluginFile(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                                 const IllustratorInstall& install, const std::wstring& workFolder) override {
    return corvane::FetchPluginFile(environment, manifest, install, workFolder);
  }
  DownloadResult FetchPluginFileUnlessStopped(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                                              const IllustratorInstall& install, const std::wstring& workFolder,
                                              const StopRequest& stop) override {
    // Unlike the base class default, this passes the stop request on as a pointer, so a download
    // in progress can end early.
    return corvane::FetchPluginFile(environment, manifest, install, workFolder, &stop);
  }
  void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                  const std::vector<std::wstring>& workFolders, std::vector<DownloadResult>& results) override {
    // With elevation allowed, the plans run with their default context.
    if (elevationAllowed_) {
      corvane::ApplyPlans(installs, sources, workFolders, results);
      return;
    }
    // Without it, the default context is copied and only startElevated is replaced. It reports
    // ERROR_CANCELLED without starting anything, so plans needing administrator rights end as
    // though the prompt had been declined.
    PlanContext context = ManagerPlanContext();
    context.startElevated = [](const std::wstring&, const std::wstring&) {
      ElevatedProcess none;
      none.error = ERROR_CANCELLED;
      return none;
    };
    corvane::ApplyPlans(installs, sources, workFolders, results, context);
  }
  std::string PluginFileVersion(const std::wstring& path) override { return corvane::PluginFileVersion(path); }
  void RecordInstall(const IllustratorInstall& install, const std::wstring& pluginPath, const std::string& version,
                     const std::string& sha256) override {
    corvane::RecordInstall(install, pluginPath, version, sha256);
  }
  void ForgetInstall(const IllustratorInstall& install) override { corvane::ForgetInstall(install); }
  // The removal's result is dropped; the interface gives the caller no result.
  void RemoveWorkFolder(const std::wstring& folder) override { static_cast<void>(RemoveTree(folder)); }

 private:
  bool elevationAllowed_;
};

}  // namespace

std::shared_ptr<ManagerPlatform> MakeWindowsPlatform(bool elevationAllowed) {
  return std::make_shared<WindowsPlatform>(elevationAllowed);
}

}  // namespace corvane
