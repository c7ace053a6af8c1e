/*
 * Builds a page card from one discovered installation, taking identity and names from the install,
 * plug-in fields only when a plug-in file was found, and status from ComposeCardStatus against the
 * release.
 */
#include "controller/IllustratorCard.h"

namespace corvane {

IllustratorCard BuildCard(const DiscoveredIllustrator& found, const ReleaseManifest* release) {
  IllustratorCard card;
  card.install = found.install;
  card.key = InstallKey(found.install);
  card.displayName = DisplayName(found.install);
  // The plug-in fields are taken only when a file was found; pluginVersion stays empty otherwise,
  // which makes the status treat the card as not installed.
  if (!found.pluginFiles.empty()) {
    card.pluginPath = found.pluginFiles.front();
    card.pluginOwn = found.pluginOwn;
    card.pluginVersion = found.pluginVersion;
  }
  card.status = ComposeCardStatus(found.install.version, card.pluginVersion, release);
  // A process id of 0 means not running.
  card.running = found.processId != 0;
  card.otherCopies = PluginCopiesOf(found);
  return card;
}

}  // namespace corvane
