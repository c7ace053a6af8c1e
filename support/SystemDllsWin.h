// The one place that loads DLLs at run time. The Manager's executable also runs with
// administrator rights (the elevated copy) from a folder the user can write to, where
// Windows would look first for any DLL that is not one of its known DLLs. So the
// executable imports only known DLLs, the process restricts the DLL search to System32
// before anything else, and every other DLL is loaded here, from System32 only.
#pragma once

#include <windows.h>

#include <span>

namespace corvane {

// The DLLs the Manager loads at run time, in the order of SystemDllNames().
enum class SystemDll { Direct2D, DirectWrite, DesktopWindowManager, VersionInfo, WinHttp, UserProfiles, UiAutomation };

// Their file names ("d2d1.dll", ...), one per SystemDll.
[[nodiscard]] std::span<const wchar_t* const> SystemDllNames();

// Makes System32 the only folder any later DLL load of this process searches
// (SetDefaultDllDirectories): never the executable's own folder, the current folder or
// PATH. The process entry's first act. False when the system refuses.
bool SearchDllsInSystem32Only();

// The exported function `name` of the DLL, loaded from System32 once per process and
// kept loaded; null when either can't be found.
[[nodiscard]] FARPROC SystemDllFunction(SystemDll dll, const char* name);

template <typename Function>
[[nodiscard]] Function* SystemFunction(SystemDll dll, const char* name) {
  // Through the one function type the compiler lets any other be cast from.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(SystemDllFunction(dll, name)));
}

}  // namespace corvane
