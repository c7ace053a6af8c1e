#include "app/RemoveDialogsWin.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "controller/ManagerState.h"
#include "i18n/Translate.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr int kConfirmButton = 1;
constexpr int kCancelButton = 2;
constexpr int kEverythingChoice = 1001;
constexpr int kPluginOnlyChoice = 1002;

std::string JoinedWithCommas(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// The settings every confirmation shares: owner, flags, title, the two buttons with
// "Cancel" as the default.
struct ConfirmTexts {
  std::wstring title = L"Tovalin Manager";
  std::wstring instruction;
  std::wstring content;
  std::wstring confirmLabel;
  std::wstring cancelLabel;
  TASKDIALOG_BUTTON buttons[2] = {};
};

TASKDIALOGCONFIG MakeConfirmConfig(HWND owner, ConfirmTexts& texts) {
  texts.buttons[0] = {kConfirmButton, texts.confirmLabel.c_str()};
  texts.buttons[1] = {kCancelButton, texts.cancelLabel.c_str()};
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
  config.pszWindowTitle = texts.title.c_str();
  config.pszMainInstruction = texts.instruction.c_str();
  config.pszContent = texts.content.empty() ? nullptr : texts.content.c_str();
  config.cButtons = 2;
  config.pButtons = texts.buttons;
  config.nDefaultButton = kCancelButton;
  return config;
}

ConfirmTexts MakeTexts(const std::string& instruction, const std::string& content,
                       const std::string& confirmLabel = Translate("Remove")) {
  ConfirmTexts texts;
  texts.instruction = Utf8ToWide(instruction);
  texts.content = Utf8ToWide(content);
  texts.confirmLabel = Utf8ToWide(confirmLabel);
  texts.cancelLabel = Utf8ToWide(Translate("Cancel"));
  return texts;
}

// True only when the dialog showed and its confirm button was pressed.
bool ShowConfirm(const TASKDIALOGCONFIG& config, int& dialogDepth, int* choice) {
  int pressed = 0;
  ++dialogDepth;
  const HRESULT shown = TaskDialogIndirect(&config, &pressed, choice, nullptr);
  --dialogDepth;
  return SUCCEEDED(shown) && pressed == kConfirmButton;
}

}  // namespace

bool ConfirmDialog(HWND owner, const std::string& instruction, const std::string& content,
                   const std::string& confirmLabel, int& dialogDepth) {
  ConfirmTexts texts = MakeTexts(instruction, content, confirmLabel);
  const TASKDIALOGCONFIG config = MakeConfirmConfig(owner, texts);
  return ShowConfirm(config, dialogDepth, nullptr);
}

void ConfirmRemoveOne(HWND owner, ManagerState& state, const std::string& key, int& dialogDepth) {
  const ManagerState::RemoveQuestion question = state.RemoveOneQuestion(key);
  if (question.instruction.empty() || !state.MayStart(ManagerState::Action::Remove, key)) return;
  if (ConfirmDialog(owner, question.instruction, question.content, Translate("Remove"), dialogDepth)) {
    state.Remove(key);
  }
}

void ConfirmRemoveEverything(HWND owner, ManagerState& state, int& dialogDepth) {
  if (!state.MayStart(ManagerState::Action::RemoveEverything)) return;
  const std::string names = JoinedWithCommas(state.NamesWithPlugin());
  const std::string pluginOnly = names.empty() ? std::string() : Translate("Tovalin in {list}", {{"list", names}});
  ConfirmTexts texts = MakeTexts(Translate("Remove Tovalin from this computer?"), pluginOnly);
  const std::wstring everythingLabel =
      Utf8ToWide(Translate("Everything: Tovalin in every Illustrator, Tovalin Manager and its settings"));
  const std::wstring pluginOnlyLabel = Utf8ToWide(pluginOnly);
  const TASKDIALOG_BUTTON choices[] = {{kEverythingChoice, everythingLabel.c_str()},
                                       {kPluginOnlyChoice, pluginOnlyLabel.c_str()}};
  TASKDIALOGCONFIG config = MakeConfirmConfig(owner, texts);
  config.cRadioButtons = names.empty() ? 1 : 2;
  config.pRadioButtons = choices;
  config.nDefaultRadioButton = kEverythingChoice;
  int choice = kEverythingChoice;
  if (!ShowConfirm(config, dialogDepth, &choice)) return;
  state.RemoveAllStart(choice != kPluginOnlyChoice);
}

}  // namespace corvane
