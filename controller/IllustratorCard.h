// One Illustrator installation as the page shows it, rebuilt from scratch at every
// model rebuild. Plain data and a pure builder: any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controller/CardStatus.h"
#include "illustrator/Discovery.h"
#include "illustrator/IllustratorInstall.h"
#include "illustrator/OtherCopies.h"
#include "releases/ReleaseManifest.h"

namespace corvane {

struct IllustratorCard {
  IllustratorInstall install;
  std::string key;          // InstallKey: the card's identity across rebuilds
  std::string displayName;  // DisplayName
  std::wstring pluginPath;  // the first plug-in file Illustrator would load; empty for none
  bool pluginOwn = false;
  std::string pluginVersion;  // empty when there is no plug-in file
  CardStatus status;
  bool running = false;  // at the time of the rebuild
  std::vector<PluginCopy> otherCopies;
};

// The card of one found installation, with its status against `release` (null when
// no release is known).
[[nodiscard]] IllustratorCard BuildCard(const DiscoveredIllustrator& found, const ReleaseManifest* release);

// The release can put the plug-in into this Illustrator or update it there.
[[nodiscard]] inline bool IsInstallable(const IllustratorCard& card) {
  return card.status.availability == Availability::Installable ||
         card.status.availability == Availability::UpdateOffered;
}

}  // namespace corvane
