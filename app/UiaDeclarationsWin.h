// UI Automation names the mingw-w64 headers lack (its uiautomationcoreapi.h does not
// compile as C++, and the pattern interfaces are missing), declared from the public
// documentation of the UI Automation provider API. The functions of
// uiautomationcore.dll have no import library here: UiaFunctionsWin loads them.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

namespace corvane::uia {

// Control types.
inline constexpr CONTROLTYPEID kButtonControl = 50000;
inline constexpr CONTROLTYPEID kCheckBoxControl = 50002;
inline constexpr CONTROLTYPEID kHyperlinkControl = 50005;
inline constexpr CONTROLTYPEID kListItemControl = 50007;
inline constexpr CONTROLTYPEID kListControl = 50008;
inline constexpr CONTROLTYPEID kProgressBarControl = 50012;
inline constexpr CONTROLTYPEID kTextControl = 50020;
inline constexpr CONTROLTYPEID kGroupControl = 50026;
inline constexpr CONTROLTYPEID kSplitButtonControl = 50031;
inline constexpr CONTROLTYPEID kWindowControl = 50032;

// Events.
inline constexpr EVENTID kStructureChangedEvent = 20002;
inline constexpr EVENTID kFocusChangedEvent = 20005;
inline constexpr EVENTID kInvokedEvent = 20009;
// A live region's text changed: clients read it out as its live setting says. Raised
// since Windows 8, so on every Windows 10.
inline constexpr EVENTID kLiveRegionChangedEvent = 20024;

// Errors a provider returns.
inline constexpr HRESULT kElementNotEnabled = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT kElementNotAvailable = static_cast<HRESULT>(0x80040201);

inline constexpr int kAppendRuntimeId = 3;
inline constexpr LONG kRootObjectId = -25;

// Values of UIA_LiveSettingPropertyId.
enum LiveSetting : int { kLiveOff = 0, kLivePolite = 1, kLiveAssertive = 2 };
// Values of UIA_ExpandCollapseExpandCollapseStatePropertyId.
enum ExpandCollapseState : int { kCollapsed = 0, kExpanded = 1, kPartiallyExpanded = 2, kLeafNode = 3 };

enum ToggleState : int { kToggleOff = 0, kToggleOn = 1, kToggleIndeterminate = 2 };
enum StructureChangeType : int {
  kChildAdded = 0,
  kChildRemoved = 1,
  kChildrenInvalidated = 2,
  kChildrenBulkAdded = 3,
  kChildrenBulkRemoved = 4,
  kChildrenReordered = 5,
};

// A node handle of the client API.
using NodeHandle = void*;

}  // namespace corvane::uia

// The Invoke, Toggle and ExpandCollapse control patterns' provider interfaces. COM interfaces have no
// virtual destructor by design: objects are released, never deleted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
MIDL_INTERFACE("54fcb24b-e18e-47a2-b4d3-eccbe77599a2")
IInvokeProvider : public IUnknown {
 public:
  virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
__CRT_UUID_DECL(IInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2)

MIDL_INTERFACE("56d00bd0-c4f4-433c-a836-1a52a57e0892")
IToggleProvider : public IUnknown {
 public:
  virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ToggleState(int* state) = 0;
};
__CRT_UUID_DECL(IToggleProvider, 0x56d00bd0, 0xc4f4, 0x433c, 0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92)

MIDL_INTERFACE("d847d3a5-cab0-4a98-8c32-ecb45c59ad24")
IExpandCollapseProvider : public IUnknown {
 public:
  virtual HRESULT STDMETHODCALLTYPE Expand() = 0;
  virtual HRESULT STDMETHODCALLTYPE Collapse() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(int* state) = 0;
};
__CRT_UUID_DECL(IExpandCollapseProvider, 0xd847d3a5, 0xcab0, 0x4a98, 0x8c, 0x32, 0xec, 0xb4, 0x5c, 0x59, 0xad, 0x24)
#pragma GCC diagnostic pop
