#include "support/SystemDllsWin.h"

#include <array>
#include <atomic>

namespace corvane {
namespace {

constexpr std::array<const wchar_t*, 7> kNames = {L"d2d1.dll",    L"dwrite.dll",  L"dwmapi.dll",
                                                  L"version.dll", L"winhttp.dll", L"userenv.dll",
                                                  L"uiautomationcore.dll"};

// One module per DLL; two threads that load one at once both get the same module (the
// loader counts the second load, which is never released, like the first).
std::atomic<HMODULE>& Module(SystemDll dll) {
  static std::array<std::atomic<HMODULE>, kNames.size()> modules{};
  return modules[static_cast<std::size_t>(dll)];
}

}  // namespace

std::span<const wchar_t* const> SystemDllNames() { return kNames; }

bool SearchDllsInSystem32Only() { return SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE; }

FARPROC SystemDllFunction(SystemDll dll, const char* name) {
  std::atomic<HMODULE>& module = Module(dll);
  HMODULE loaded = module.load();
  if (loaded == nullptr) {
    loaded = LoadLibraryExW(kNames[static_cast<std::size_t>(dll)], nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (loaded == nullptr) return nullptr;
    module.store(loaded);
  }
  return GetProcAddress(loaded, name);
}

}  // namespace corvane
