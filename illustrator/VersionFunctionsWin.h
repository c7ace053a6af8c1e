// The version resource functions, loaded from System32 at their first use
// (SystemDllsWin.h). Each has the name and signature of the system's, inside the
// namespace, so that calls in it reach these; each fails when the DLL can't be loaded.
#pragma once

#include <windows.h>

#include "support/SystemDllsWin.h"

namespace corvane {

inline DWORD GetFileVersionInfoSizeW(LPCWSTR path, LPDWORD handle) {
  static auto* const call =
      SystemFunction<decltype(::GetFileVersionInfoSizeW)>(SystemDll::VersionInfo, "GetFileVersionInfoSizeW");
  return call != nullptr ? call(path, handle) : 0;
}

inline BOOL GetFileVersionInfoW(LPCWSTR path, DWORD handle, DWORD length, LPVOID data) {
  static auto* const call = SystemFunction<decltype(::GetFileVersionInfoW)>(SystemDll::VersionInfo, "GetFileVersionInfoW");
  return call != nullptr && call(path, handle, length, data);
}

inline BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* value, PUINT length) {
  static auto* const call = SystemFunction<decltype(::VerQueryValueW)>(SystemDll::VersionInfo, "VerQueryValueW");
  return call != nullptr && call(block, subBlock, value, length);
}

}  // namespace corvane
