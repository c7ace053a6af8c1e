// Everything the Manager's model needs from the computer it runs on: the Illustrators
// and their processes, the release service, downloads and install plans, the
// temporary work folders, the settings it writes, the clock and the files it leaves
// for the plug-in. The Windows implementation is ManagerPlatformWin; tests use fakes.
//
// Methods marked "worker" are called on an operation's worker thread, possibly after
// the window and the model are gone, so an implementation must be shared (the model
// and every job hold it through a shared_ptr) and must not reach the window. The
// other methods are called on the UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controller/ManagerEnvironment.h"
#include "illustrator/Discovery.h"
#include "illustrator/IllustratorInstall.h"
#include "installer/DownloadResult.h"
#include "releases/ManagerUpdate.h"
#include "releases/ReleaseCheck.h"
#include "releases/ReleaseManifest.h"
#include "service/DownloadLimits.h"

namespace corvane {

class ManagerPlatform {
 public:
  virtual ~ManagerPlatform() = default;

  // --- Start-up (UI thread) ---
  // True when the running executable is the installed Manager.
  [[nodiscard]] virtual bool RunningIsInstalledCopy() = 0;
  // Removes work folders left behind by earlier runs.
  virtual void CleanOldTempFolders() = 0;
  // The installations, without their plug-in files or running states.
  [[nodiscard]] virtual std::vector<IllustratorInstall> FindIllustrators() = 0;
  // Finishes or undoes an install plan of this Illustrator that was cut short.
  virtual void RecoverCutShortInstall(const IllustratorInstall& install) = 0;

  // --- The card rebuild and the running-state watch (UI thread) ---
  // One refresh: the installations with their plug-in files and running states.
  [[nodiscard]] virtual std::vector<DiscoveredIllustrator> DiscoverIllustrators() = 0;
  // For each program path, the id of a process running it (0 when none), from one
  // look at the process list. A removal's worker asks it too, so it must be safe on
  // any thread.
  [[nodiscard]] virtual std::vector<std::uint32_t> RunningProcessIds(const std::vector<std::wstring>& exePaths) = 0;
  // Asks every visible top-level window of the process to close; nothing for 0.
  virtual void CloseProcessWindows(std::uint32_t processId) = 0;
  // Adds names not seen before to the list of Illustrators this computer had.
  virtual void RememberExpected(const std::vector<std::string>& names) = 0;

  // --- Settings and files for the plug-in (UI thread) ---
  // Stores the user's language choice and makes it current; an empty code removes the
  // stored choice and makes the best match for the system's languages current.
  virtual void ChooseLanguage(const std::string& code) = 0;
  // Makes `text` the content of the update note in the data folder: an empty text
  // removes the file; otherwise the file is written only when its content differs.
  virtual void PublishUpdateNote(const std::string& dataFolder, const std::string& text) = 0;

  // --- Opening the plug-in's panel (UI thread) ---
  // Writes the open request for this Illustrator into the data folder and, for a
  // running one (`processId` not 0), sets its wake-up event. False only when the file
  // could not be written (or the path or the data folder is empty).
  virtual bool WriteOpenRequest(const std::string& dataFolder, const std::wstring& exePath,
                                std::uint32_t processId) = 0;
  // Brings a running Illustrator's main window to the front, or starts it.
  virtual bool StartOrRaiseIllustrator(const std::wstring& exePath, std::uint32_t processId) = 0;

  // --- The Manager's own update and set-up ---
  // Downloads the update, checks its digest and writes it as a new file in the
  // temporary folder (worker).
  [[nodiscard]] virtual ManagerUpdateDownload DownloadManagerUpdate(const ManagerEnvironment& environment,
                                                                    const std::string& url,
                                                                    const std::string& sha256) = 0;
  // Starts a downloaded and verified update (UI thread).
  virtual void StartManagerUpdate(const std::wstring& path) = 0;
  // Copies the Manager into its installed place and registers it (worker: the install
  // job runs it before its downloads).
  virtual bool SetUpManager() = 0;

  // --- Removing everything (UI thread) ---
  // Removes the old start-with-Windows entries.
  virtual void RemoveOldStarts() = 0;
  // Deletes the uninstall entry and "Path" when it names the installed copy, and has
  // the installed folder deleted once the Manager has ended.
  virtual void RemoveManager() = 0;
  // True when the uninstall entry is gone and "Path" no longer names the installed copy.
  [[nodiscard]] virtual bool ManagerRemoved() = 0;
  // Opens the installed folder in the shell.
  virtual void ShowManagerFolder() = 0;

  // --- The clock (any thread) ---
  // Whole seconds since 1970-01-01 00:00 UTC.
  [[nodiscard]] virtual std::int64_t Now() = 0;

  // --- Worker threads ---
  // Asks the release service (worker).
  [[nodiscard]] virtual ReleaseCheck AskForRelease(const ManagerEnvironment& environment) = 0;
  // A new, empty work folder for one Illustrator of an operation; empty on failure
  // (worker).
  [[nodiscard]] virtual std::wstring NewWorkFolder() = 0;
  // Downloads, verifies and unpacks this Illustrator's plug-in file into the work
  // folder (worker).
  [[nodiscard]] virtual DownloadResult FetchPluginFile(const ManagerEnvironment& environment,
                                                       const ReleaseManifest& manifest,
                                                       const IllustratorInstall& install,
                                                       const std::wstring& workFolder) = 0;
  // The same, ending a download in progress when `stop` is requested (result Stopped)
  // (worker).
  [[nodiscard]] virtual DownloadResult FetchPluginFileUnlessStopped(const ManagerEnvironment& environment,
                                                                    const ReleaseManifest& manifest,
                                                                    const IllustratorInstall& install,
                                                                    const std::wstring& workFolder,
                                                                    const StopRequest& /*stop*/) {
    return FetchPluginFile(environment, manifest, install, workFolder);
  }
  // Runs the install plans of the Illustrators whose result is still Ok, with the
  // plug-in files in `sources` (parallel lists), and completes their results (worker).
  virtual void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                          const std::vector<std::wstring>& workFolders, std::vector<DownloadResult>& results) = 0;
  // The version of the plug-in file at `path`; empty when unreadable (worker).
  [[nodiscard]] virtual std::string PluginFileVersion(const std::wstring& path) = 0;
  // Records the plug-in file now in place in the install records (worker).
  virtual void RecordInstall(const IllustratorInstall& install, const std::wstring& pluginPath,
                             const std::string& version, const std::string& sha256) = 0;
  // Drops this Illustrator's install record after a removal (worker).
  virtual void ForgetInstall(const IllustratorInstall& install) = 0;
  // Removes a work folder with everything in it (worker).
  virtual void RemoveWorkFolder(const std::wstring& folder) = 0;
};

}  // namespace corvane
