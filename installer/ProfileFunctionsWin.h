// The profile folder functions, loaded from System32 at their first use
// (SystemDllsWin.h). Each has the name and signature of the system's, inside the
// namespace, so that calls in it reach these; each fails when the DLL can't be loaded.
#pragma once

#include <windows.h>
#include <userenv.h>

#include "support/SystemDllsWin.h"

namespace corvane {

inline BOOL GetProfilesDirectoryW(LPWSTR folder, LPDWORD size) {
  static auto* const call = SystemFunction<decltype(::GetProfilesDirectoryW)>(SystemDll::UserProfiles, "GetProfilesDirectoryW");
  return call != nullptr && call(folder, size);
}

inline BOOL GetUserProfileDirectoryW(HANDLE token, LPWSTR folder, LPDWORD size) {
  static auto* const call =
      SystemFunction<decltype(::GetUserProfileDirectoryW)>(SystemDll::UserProfiles, "GetUserProfileDirectoryW");
  return call != nullptr && call(token, folder, size);
}

}  // namespace corvane
