#include "app/SupportContactWin.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlwapi.h>

#include "BuildSettings.h"
#include "app/ClipboardWin.h"
#include "i18n/Translate.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr int kCopyButton = 1001;

struct FallbackDialog {
  HWND owner;
  std::wstring content;
  std::wstring copiedContent;
};

std::string SupportContent() {
  return Translate("We could not open your mail program. Write to us at this address:") + "\n\n" + build::kSupportAddress;
}

HRESULT CALLBACK FallbackCallback(HWND dialog, UINT notification, WPARAM wParam, LPARAM, LONG_PTR data) {
  if (notification != TDN_BUTTON_CLICKED || static_cast<int>(wParam) != kCopyButton) return S_OK;
  auto* state = reinterpret_cast<FallbackDialog*>(data);
  // A failed copy leaves the dialog as it was; the content is set, never appended.
  if (CopyToClipboard(state->owner, build::kSupportAddress)) {
    SendMessageW(dialog, TDM_SET_ELEMENT_TEXT, TDE_CONTENT, reinterpret_cast<LPARAM>(state->copiedContent.c_str()));
  }
  return S_FALSE;  // stays open
}

void ShowFallback(HWND owner) {
  FallbackDialog state{owner, Utf8ToWide(SupportContent()),
                       Utf8ToWide(SupportContent() + "\n\n" + Translate("Address copied."))};
  const std::wstring title = L"Tovalin Manager";
  const std::wstring copyLabel = Utf8ToWide(Translate("Copy"));
  const std::wstring closeLabel = Utf8ToWide(Translate("Close"));
  const TASKDIALOG_BUTTON buttons[] = {{kCopyButton, copyLabel.c_str()}, {IDCANCEL, closeLabel.c_str()}};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
  config.pszWindowTitle = title.c_str();
  config.pszContent = state.content.c_str();
  config.cButtons = 2;
  config.pButtons = buttons;
  config.nDefaultButton = kCopyButton;
  config.pfCallback = FallbackCallback;
  config.lpCallbackData = reinterpret_cast<LONG_PTR>(&state);
  TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

}  // namespace

bool OpenMail(const std::string& link) {
  wchar_t program[260] = {};
  DWORD length = 260;
  if (FAILED(AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, L"mailto", L"open", program, &length))) {
    return false;
  }
  const std::wstring file = Utf8ToWide(link);
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof(execute);
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"open";
  execute.lpFile = file.c_str();
  execute.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&execute) != FALSE;
}

void ContactSupport(HWND owner, int& dialogDepth) {
  if (OpenMail(std::string("mailto:") + build::kSupportAddress)) return;
  ++dialogDepth;
  ShowFallback(owner);
  --dialogDepth;
}

}  // namespace corvane
