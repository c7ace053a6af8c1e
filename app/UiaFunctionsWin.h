// The functions of uiautomationcore.dll the window and its tests use, loaded from the
// system folder on first use. A function the system lacks is null.
#pragma once

#include "app/UiaDeclarationsWin.h"

namespace corvane {

struct UiaFunctions {
  // Provider side.
  LRESULT(WINAPI* returnRawElementProvider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
  HRESULT(WINAPI* hostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
  HRESULT(WINAPI* raiseAutomationEvent)(IRawElementProviderSimple*, EVENTID) = nullptr;
  HRESULT(WINAPI* raiseAutomationPropertyChangedEvent)(IRawElementProviderSimple*, PROPERTYID, VARIANT, VARIANT) =
      nullptr;
  HRESULT(WINAPI* raiseStructureChangedEvent)(IRawElementProviderSimple*, int, int*, int) = nullptr;
  HRESULT(WINAPI* disconnectProvider)(IRawElementProviderSimple*) = nullptr;
  BOOL(WINAPI* clientsAreListening)() = nullptr;
  // Client side, for tests.
  HRESULT(WINAPI* nodeFromHandle)(HWND, uia::NodeHandle*) = nullptr;
  HRESULT(WINAPI* getPropertyValue)(uia::NodeHandle, PROPERTYID, VARIANT*) = nullptr;
  BOOL(WINAPI* nodeRelease)(uia::NodeHandle) = nullptr;
};

// Loaded once; every member null when the library is missing.
const UiaFunctions& Uia();

}  // namespace corvane
