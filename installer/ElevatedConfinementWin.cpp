/*
 * Works out, from what this process finds for itself, the folders the elevated copy may touch.
 * Every discovered Illustrator adds its plug-in folders. The data folder's backup root is added
 * only when that folder is not inside another account's profile, and both profile paths are asked
 * of Windows on each call.
 */
#include "installer/ElevatedConfinementWin.h"

#include <windows.h>
#include <userenv.h>

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/IllustratorsWin.h"
#include "illustrator/PathText.h"
#include "installer/BackupFolder.h"
#include "installer/DataFolderWin.h"
#include "installer/ProfileFunctionsWin.h"
#include "support/NormalizePath.h"
#include "support/OwnedHandleWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

bool StartsWithFolder(const std::wstring& path, const std::wstring& folder) {
  const std::wstring normal = NormalizePath(path);
  const std::wstring prefix = NormalizePath(folder) + L"\\";
  // The prefix ends with a backslash, so "C:\Users\A" does not take in "C:\Users\AB\x"; a path
  // equal to the folder itself is not counted as inside it.
  return !folder.empty() && normal.size() > prefix.size() && normal.starts_with(prefix);
}

std::wstring ProfilesFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  DWORD size = MAX_PATH + 1;
  return GetProfilesDirectoryW(folder, &size) ? std::wstring(folder) : std::wstring();
}

std::wstring OwnProfileFolder() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const KernelHandle owned(token);
  wchar_t folder[MAX_PATH + 1] = {};
  DWORD size = MAX_PATH + 1;
  return GetUserProfileDirectoryW(owned.Get(), folder, &size) ? std::wstring(folder) : std::wstring();
}

// The roaming folder is a value the user can change: pointed into another account's
// profile it would make that account's backups look like this account's own.
bool LiesInAnotherProfile(const std::wstring& folder) {
  const std::wstring profiles = ProfilesFolder();
  const std::wstring own = OwnProfileFolder();
  // If either lookup fails, the folder counts as another profile, so the backup root stays empty
  // and no plan that touches backups can pass.
  if (profiles.empty() || own.empty()) return true;
  // A folder outside the profiles folder, for example on another drive, passes. Only one under the
  // profiles folder but not under this account's own profile is refused.
  return StartsWithFolder(folder, profiles) && !StartsWithFolder(folder, own);
}

}  // namespace

PlanConfinement ElevatedConfinement() {
  PlanConfinement where;
  WinDiscoveryReads reads;
  for (const IllustratorInstall& install : FindIllustrators()) AddPluginFolders(where, install, reads);
  const std::string dataFolder = DataFolder();
  if (!dataFolder.empty() && !LiesInAnotherProfile(Utf8ToWide(dataFolder))) where.backupRoot = BackupRoot(dataFolder);
  return where;
}

}  // namespace corvane
