// The words of the page about the Illustrators and the Manager: each card's status
// line, tone and button, the bulk button over all cards, the empty list, the notice
// naming the Illustrator the Manager was opened from, and why the window cannot close
// now. Composed on the UI thread at every rebuild, translated at that moment. Pure
// apart from the current language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "illustrator/IllustratorInstall.h"
#include "releases/ReleaseManifest.h"

namespace corvane {

enum class CardTone : int { Normal = 0, UpdateOffered = 1, NotInstalled = 2, NotSupported = 3 };
enum class CardButton : int { None = 0, Install = 1, Update = 2, Open = 3 };
enum class Availability : int { Unknown = 0, Installable = 1, UpdateOffered = 2, UpToDate = 3 };

struct CardStatus {
  std::string summary;     // "Tovalin 1.0.2" or "Not installed"
  std::string statusLine;  // the card's second line
  CardTone tone = CardTone::NotInstalled;
  CardButton buttonKind = CardButton::None;
  std::string buttonLabel;
  Availability availability = Availability::Unknown;
  bool canReinstall = false;
  std::string newVersion;  // with UpdateOffered: the release's version
};

// One installation's status from its Illustrator version text, the version of the
// plug-in file Illustrator would load (empty when there is none) and the accepted
// release, if any.
[[nodiscard]] CardStatus ComposeCardStatus(const std::string& illustratorVersion, const std::string& pluginVersion,
                                           const ReleaseManifest* release);

// The label on the card's own button: the short "Open" for the Open button (its long
// form "Open Tovalin" names the same action in the card menu), otherwise `buttonLabel`.
// Translated.
[[nodiscard]] std::string CardButtonText(const CardStatus& status);

// What the header's bulk button does: 1 "Install in all" (every installable or
// updatable card), 2 "Update all" (every card with an update), 0 no button.
enum class BulkKind : int { None = 0, InstallInAll = 1, UpdateAll = 2 };

struct HeaderStatus {
  BulkKind bulkKind = BulkKind::None;
  std::string bulkLabel;
  std::vector<int> bulkCards;  // card indices the bulk button covers
  // Only when no Illustrator was found.
  std::string emptyMessage;
  std::string findAgainLabel;
  std::string chooseFolderLabel;
};

// The header status of a card list, from each card's availability in list order.
[[nodiscard]] HeaderStatus ComposeHeaderStatus(const std::vector<Availability>& cards);

struct OpenedFrom {
  int card = -1;  // the highlighted card, -1 for none
  std::string notice;
};

// The first card whose display name equals `illustrator` is highlighted and named in
// the notice; an empty or unknown name gives neither.
[[nodiscard]] OpenedFrom ComposeOpenedFrom(const std::vector<std::string>& displayNames,
                                           const std::string& illustrator);

// Why the window cannot close: operation kind 1 install, 2 update, 3 remove; any other
// kind gives an empty text.
[[nodiscard]] std::string PleaseWaitText(int operationKind);

}  // namespace corvane
