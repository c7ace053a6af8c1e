/*
 * Turns one installation's versions and the accepted release into its card texts, and a list of
 * card availabilities into the header's bulk button. ComposeCardStatus first fills the installed
 * or not-installed defaults. ApplyRelease then overrides them from the release, but only when the
 * Illustrator version starts with a digit. Every text is translated when it is composed.
 */
#include "controller/CardStatus.h"

#include <cctype>

#include "i18n/Translate.h"
#include "releases/ReleaseFileChoice.h"
#include "service/Version.h"

namespace corvane {
namespace {

constexpr char kWindowsPlatform[] = "win";

// The major version can be read when the version text starts with a digit.
bool HasReadableMajor(const std::string& version) {
  // For example, "28.0" is readable, while an empty text or one starting with "v" is not.
  return !version.empty() && std::isdigit(static_cast<unsigned char>(version.front())) != 0;
}

void OfferButton(CardStatus& status, CardButton kind, std::string label) {
  status.buttonKind = kind;
  status.buttonLabel = std::move(label);
}

Availability AvailabilityOf(bool installed, const std::string& pluginVersion, const ReleaseManifest& release) {
  if (!installed) return Availability::Installable;
  // A negative comparison means the release is newer: plug-in "1.0.2" against release "1.0.3"
  // gives UpdateOffered, and an equal or newer plug-in gives UpToDate.
  return CompareVersions(pluginVersion, release.version) >= 0 ? Availability::UpToDate : Availability::UpdateOffered;
}

void ApplyRelease(CardStatus& status, const std::string& illustratorVersion, const std::string& pluginVersion,
                  const ReleaseManifest* release) {
  const bool installed = !pluginVersion.empty();
  // A build exists only when a release is known and has a file chosen for this major version on
  // Windows; without one, availability stays Unknown.
  const bool hasBuild =
      release != nullptr && ChooseReleaseFile(*release, MajorVersion(illustratorVersion), kWindowsPlatform).has_value();
  status.availability = hasBuild ? AvailabilityOf(installed, pluginVersion, *release) : Availability::Unknown;
  // With no release known, any installed plug-in may be reinstalled. With a release, reinstall is
  // allowed only when it has a build and the same version as the plug-in.
  status.canReinstall =
      installed && (release == nullptr || (hasBuild && CompareVersions(pluginVersion, release->version) == 0));
  // Only a not-installed card gets this line; an installed card keeps its "Installed" line even
  // when the release has no build for it.
  if (release != nullptr && !hasBuild && !installed) {
    status.statusLine = Translate("Tovalin is not available for this version yet");
  }
  // UpToDate and Unknown keep the button set by ComposeCardStatus: Open when installed, none
  // otherwise.
  switch (status.availability) {
    case Availability::Installable:
      OfferButton(status, CardButton::Install, Translate("Install"));
      break;
    case Availability::UpdateOffered:
      status.tone = CardTone::UpdateOffered;
      // `release` is non-null here, because UpdateOffered needs `hasBuild`, which needs a release.
      status.newVersion = release->version;
      status.statusLine =
          Translate("Tovalin {version} · {new} available", {{"version", pluginVersion}, {"new", release->version}});
      OfferButton(status, CardButton::Update, Translate("Update"));
      break;
    case Availability::UpToDate:
      status.statusLine = Translate("Tovalin {version} · up to date", {{"version", pluginVersion}});
      break;
    case Availability::Unknown:
      break;
  }
}

}  // namespace

CardStatus ComposeCardStatus(const std::string& illustratorVersion, const std::string& pluginVersion,
                             const ReleaseManifest* release) {
  CardStatus status;
  const bool installed = !pluginVersion.empty();
  if (installed) {
    status.summary = "Tovalin " + pluginVersion;
    status.statusLine = Translate("Installed: Tovalin {version}", {{"version", pluginVersion}});
    status.tone = CardTone::Normal;
    OfferButton(status, CardButton::Open, Translate("Open Tovalin"));
  } else {
    status.summary = Translate("Not installed");
    status.statusLine = Translate("Tovalin is not installed");
    status.tone = CardTone::NotInstalled;
  }
  // With an unreadable major, an installed card keeps its installed texts with Unknown
  // availability, and only a missing plug-in is shown as not supported.
  if (HasReadableMajor(illustratorVersion)) {
    ApplyRelease(status, illustratorVersion, pluginVersion, release);
  } else if (!installed) {
    status.summary = Translate("Tovalin is not made for this Illustrator");
    status.statusLine = Translate("Tovalin does not support this version yet");
    status.tone = CardTone::NotSupported;
  }
  return status;
}

std::string CardButtonText(const CardStatus& status) {
  // The Open button shows the short label, while every other kind shows the label stored in the
  // status.
  return status.buttonKind == CardButton::Open ? Translate("Open") : status.buttonLabel;
}

HeaderStatus ComposeHeaderStatus(const std::vector<Availability>& cards) {
  HeaderStatus header;
  std::vector<int> installable;
  std::vector<int> updatable;
  for (std::size_t index = 0; index < cards.size(); ++index) {
    const int card = static_cast<int>(index);
    if (cards[index] == Availability::Installable) installable.push_back(card);
    if (cards[index] == Availability::UpdateOffered) updatable.push_back(card);
  }
  // Installs take precedence. [Installable, UpdateOffered, Installable] gives InstallInAll over
  // cards 0, 1 and 2, while [Installable, UpdateOffered, UpdateOffered] gives UpdateAll over cards
  // 1 and 2. One of each gives no button.
  if (installable.size() >= 2) {
    header.bulkKind = BulkKind::InstallInAll;
    header.bulkLabel = Translate("Install in all");
    for (std::size_t index = 0; index < cards.size(); ++index) {
      if (cards[index] == Availability::Installable || cards[index] == Availability::UpdateOffered) {
        header.bulkCards.push_back(static_cast<int>(index));
      }
    }
  } else if (updatable.size() >= 2) {
    header.bulkKind = BulkKind::UpdateAll;
    header.bulkLabel = Translate("Update all");
    header.bulkCards = updatable;
  }
  // The texts for the empty list are filled only when no card exists; otherwise they stay empty.
  if (cards.empty()) {
    header.emptyMessage = Translate(
        "We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.");
    header.findAgainLabel = Translate("Find again");
    header.chooseFolderLabel = Translate("Choose folder…");
  }
  return header;
}

OpenedFrom ComposeOpenedFrom(const std::vector<std::string>& displayNames, const std::string& illustrator) {
  OpenedFrom opened;
  // An empty name returns card -1 with no notice, even if some display name is empty too.
  if (illustrator.empty()) return opened;
  for (std::size_t index = 0; index < displayNames.size(); ++index) {
    if (displayNames[index] != illustrator) continue;
    opened.card = static_cast<int>(index);
    opened.notice = Translate("You opened Tovalin Manager from {illustrator}.", {{"illustrator", illustrator}});
    // Stops at the first match, so of duplicate display names only the earliest card is
    // highlighted.
    break;
  }
  return opened;
}

// The operation kinds are plain integers here, not an enum; any value outside 1 to 3 gives an
// empty text.
std::string PleaseWaitText(int operationKind) {
  switch (operationKind) {
    case 1:
      return Translate("Tovalin is being installed. Please wait.");
    case 2:
      return Translate("Tovalin is being updated. Please wait.");
    case 3:
      return Translate("Tovalin is being removed. Please wait.");
    default:
      return {};
  }
}

}  // namespace corvane
