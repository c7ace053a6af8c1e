// The window's card menu, the folder chooser and the shell views of plug-in files.
#include "app/ManagerWindowWin.h"

#include "app/AccessibilityWin.h"
#include "app/CardMenu.h"
#include "app/PopupMenuWin.h"
#include "app/ShellFoldersWin.h"
#include "illustrator/SettingsListsWin.h"
#include "ui/WidgetAction.h"

namespace corvane {

namespace {

const CardView* FindCardView(const ManagerView& view, const std::string& key) {
  for (const CardView& card : view.installations) {
    if (card.key == key) return &card;
  }
  return nullptr;
}

}  // namespace

void ManagerWindow::ShowCardMenu(const std::string& key, WidgetRect under) {
  if (!state_) return;
  const ManagerView view = state_->View();
  const CardView* card = FindCardView(view, key);
  if (card == nullptr) return;
  const std::vector<CardMenuItem> items = CardMenuItems(*card);
  if (items.empty()) return;
  const int command = ShowMenuOf({kCardMenu, -1, key}, MakePopupMenu(items), under);
  if (command != 0) RunCardCommand(key, command);
}

int ManagerWindow::ShowMenuOf(const WidgetIdentity& button, HMENU menu, WidgetRect under) {
  openMenu_ = button;
  RefreshAutomation(hwnd_);
  const int command = ShowMenuUnder(hwnd_, menu, under, dpi_);
  openMenu_.reset();
  RefreshAutomation(hwnd_);
  return command;
}

// The model may have changed while the menu was open: every command finds its card by
// key again, and a card that is gone or no longer offers the item gets nothing.
void ManagerWindow::RunCardCommand(const std::string& key, int command) {
  if (!state_) return;
  const ManagerView view = state_->View();
  const CardView* shown = FindCardView(view, key);
  if (shown == nullptr) return;
  bool offered = false;
  for (const CardMenuItem& item : CardMenuItems(*shown)) {
    offered = offered || (item.command == command && item.enabled);
  }
  if (!offered) return;
  switch (command) {
    case kOpenPluginCommand:
      state_->Open(key);
      return;
    case kReinstallCommand:
      state_->Reinstall(key);
      return;
    case kShowInExplorerCommand:
      static_cast<void>(ShowFileInExplorer(shown->pluginPath));
      return;
    case kRemoveCommand:
      state_->InvokeAction(kRemoveOne, key);  // the confirmation comes first
      return;
    default:
      return;
  }
}

void ManagerWindow::ChooseFolder() {
  if (!state_) return;
  ++dialogDepth_;
  const std::wstring folder = PickFolder(hwnd_);
  --dialogDepth_;
  if (!state_) return;
  using Chosen = ManagerState::ChosenFolder;
  if (folder.empty()) {
    state_->FolderChosen(Chosen::None);
  } else {
    state_->FolderChosen(AddIllustratorFolder(folder) ? Chosen::Added : Chosen::WithoutIllustrator);
  }
}

void ManagerWindow::ShowOtherCopy(const std::string& key) {
  if (!state_) return;
  const ManagerView view = state_->View();
  const CardView* card = FindCardView(view, key);
  if (card == nullptr) return;
  const OtherCopyView& copy = card->otherCopy;
  if (copy.folder.empty()) return;
  // The folder alone when the file name is unknown; otherwise the file in it, selected.
  std::string path = copy.folder;
  if (!copy.file.empty()) {
    path += '\\';
    path += copy.file;
  }
  static_cast<void>(ShowFileInExplorer(path));
}

}  // namespace corvane
