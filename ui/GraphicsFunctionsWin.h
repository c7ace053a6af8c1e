// Direct2D, DirectWrite and the desktop window manager, loaded from System32 at their
// first use (SystemDllsWin.h). Each function has the name and signature of the
// system's, inside the namespace; a call whose arguments are of the system's own types
// (a GUID, an HWND, MARGINS) names them as corvane:: so that argument-dependent lookup
// does not find the system's declaration too. Each fails as the system's does when its
// DLL can't be loaded.
#pragma once

#include <windows.h>
#include <d2d1.h>
#include <dwmapi.h>
#include <dwrite.h>

#include "support/SystemDllsWin.h"

namespace corvane {

inline HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE type, REFIID iid, const D2D1_FACTORY_OPTIONS* options,
                                 void** factory) {
  static auto* const call = SystemFunction<HRESULT WINAPI(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*,
                                                          void**)>(SystemDll::Direct2D, "D2D1CreateFactory");
  return call != nullptr ? call(type, iid, options, factory) : E_NOTIMPL;
}

inline HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE type, REFIID iid, IUnknown** factory) {
  static auto* const call = SystemFunction<decltype(::DWriteCreateFactory)>(SystemDll::DirectWrite, "DWriteCreateFactory");
  return call != nullptr ? call(type, iid, factory) : E_NOTIMPL;
}

inline HRESULT DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size) {
  static auto* const call =
      SystemFunction<decltype(::DwmSetWindowAttribute)>(SystemDll::DesktopWindowManager, "DwmSetWindowAttribute");
  return call != nullptr ? call(window, attribute, value, size) : E_NOTIMPL;
}

inline HRESULT DwmExtendFrameIntoClientArea(HWND window, const MARGINS* margins) {
  static auto* const call = SystemFunction<decltype(::DwmExtendFrameIntoClientArea)>(
      SystemDll::DesktopWindowManager, "DwmExtendFrameIntoClientArea");
  return call != nullptr ? call(window, margins) : E_NOTIMPL;
}

}  // namespace corvane
