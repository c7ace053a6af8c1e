// What the page shows, composed and translated by the model; the layout only places it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

enum class ManagerPage : std::int32_t { Main = 2, Setup = 3, Installed = 4 };

enum class NoticeTone : int { Info = 0, Success = 1, Warning = 2, Error = 3 };

// What a card's Illustrator has and what runs on it now.
enum class CardState : int { NotInstalled = 0, Installed = 1, Installing = 2, Updating = 3, Removing = 4 };

// The card's main button; the numbers are the status texts' button kinds.
enum class CardButtonKind : int { None = 0, Install = 1, Update = 2, Open = 3 };

struct CardNoticeView {
  std::string text;  // empty: no notice
  NoticeTone tone = NoticeTone::Info;
  bool busy = false;
};

// Another plug-in copy that this Illustrator would load besides the Manager's.
struct OtherCopyView {
  std::string text;         // empty: none
  std::string folderLabel;  // the button that shows the copy
  std::string explanation;
  std::string folder;  // UTF-8, for showing it
  std::string file;
};

struct CardView {
  std::string key;       // the installation's key: what the card's widgets name it by
  std::string name;      // the installation's display name
  std::string iconPath;  // the Illustrator program, UTF-8
  CardState state = CardState::NotInstalled;
  bool busy = false;
  std::vector<std::string> statusLines;
  bool updateTone = false;  // the status line offers an update
  std::string buttonLabel;  // empty: no button
  CardButtonKind buttonKind = CardButtonKind::None;
  bool buttonEnabled = false;
  std::string buttonHint;
  std::string pluginPath;     // the plug-in file this Illustrator loads, UTF-8; empty for none
  bool hasMore = false;       // the card menu has something to offer
  bool canReinstall = false;  // the card offers reinstalling
  // Whether each of the card's further actions may start now.
  bool openEnabled = false;
  bool reinstallEnabled = false;
  bool removeEnabled = false;
  CardNoticeView notice;
  OtherCopyView otherCopy;
  bool selected = false;    // set-up page
  bool selectable = false;  // set-up page
};

// The operation notice block: the close prompt while one exists, the removal of
// everything while it runs or has just ended. Every page shows it.
struct OperationNotices {
  std::string promptText;
  std::string waitText;
  std::string promptHint;
  std::string confirmLabel;
  std::string cancelLabel;
  std::string resultText;
  bool resultBusy = false;
  bool resultOk = false;
  std::string resultWarning;
  std::string resultPrimaryLabel;
  bool resultPrimaryEnabled = true;
  std::string resultSecondaryLabel;
};

struct InfoLine {
  std::string text;
  bool danger = false;  // reports a failure; otherwise muted
};

struct ManagerView {
  ManagerPage page = ManagerPage::Main;
  bool dark = false;
  std::vector<CardView> installations;
  int openedFrom = -1;  // the card that opened the Manager, -1 for none
  std::string openedFromNotice;
  OperationNotices notices;
  std::string infoNotice;
  std::string warningNotice;
  std::string stopLabel;  // empty: nothing running can be stopped
  bool stopEnabled = false;
  std::string updateAllLabel;  // empty: no bulk button
  bool updateAllBlocked = false;
  bool removeEverythingEnabled = true;
  std::string managerNotice;
  std::string managerError;
  bool managerBusy = false;
  std::string managerButtonLabel;
  bool managerButtonEnabled = true;
  std::vector<InfoLine> infoLines;
  bool retryVisible = false;
  bool checking = false;
  std::string checkMessage;
  std::string managerVersion;
  std::string emptyMessage;
  std::string findAgainLabel;
  std::string chooseFolderLabel;
  std::string findError;
  // The set-up page.
  std::string installVersion;
  bool installBusy = false;
  bool installReady = false;  // the install may start now
};

}  // namespace corvane
