#include "support/ManagerLocation.h"

#include "support/NormalizePath.h"

namespace corvane {

bool IsInstalledCopy(std::wstring_view installedPath, std::wstring_view runningPath) {
  return !installedPath.empty() && !runningPath.empty() && SamePath(installedPath, runningPath);
}

bool ShouldRecordRunningPath(std::wstring_view installedPath, bool installedExists, std::wstring_view runningPath) {
  if (runningPath.empty()) return false;
  return installedPath.empty() || !installedExists || IsInstalledCopy(installedPath, runningPath);
}

}  // namespace corvane
