/*
 * Builds a card's menu items from the card's state: an open item unless the card's button already
 * opens, reinstall when offered, and only when a plug-in path exists, show-in-Explorer, a
 * separator and remove.
 */
#include "app/CardMenu.h"

#include "i18n/Translate.h"

namespace corvane {

std::vector<CardMenuItem> CardMenuItems(const CardView& card) {
  std::vector<CardMenuItem> items;
  const bool pluginPresent = !card.pluginPath.empty();
  if (pluginPresent && card.buttonKind != CardButtonKind::Open) {
    items.push_back({kOpenPluginCommand, Translate("Open Tovalin"), card.openEnabled});
  }
  if (card.canReinstall) items.push_back({kReinstallCommand, Translate("Reinstall"), card.reinstallEnabled});
  if (pluginPresent) {
    items.push_back({kShowInExplorerCommand, Translate("Show in Explorer"), true});
    // Command 0 with an empty label is the separator before Remove.
    items.push_back({0, std::string(), true});
    items.push_back({kRemoveCommand, Translate("Remove"), card.removeEnabled});
  }
  return items;
}

}  // namespace corvane
