/*
 * Builds the manager's views by hand from three kinds of card: up to date, offering an update, and
 * without the plug-in. MainView, SetupView and InstalledView put those cards together in fixed
 * orders. CardKey(index) gives each card its key, and Year(index) gives each card its name. Texts
 * go through Translate when the view is built, so they follow whatever language is current at that
 * call.
 */
#include "tests/win/ui/HandMadeViews.h"

#include <string>

#include "i18n/Translate.h"

namespace corvane::testing {
namespace {

// Counts down from 2026: index 0 gives "2026", and index 4 gives "2022", so card names differ by
// card position.
std::string Year(int index) { return std::to_string(2026 - index); }

CardView UpToDateCard(int index) {
  CardView card;
  card.key = CardKey(index);
  card.openEnabled = card.reinstallEnabled = card.removeEnabled = true;
  card.name = "Illustrator " + Year(index);
  card.state = CardState::Installed;
  card.statusLines = {Translate("Tovalin {version} · up to date", {{"version", "1.0.3"}})};
  card.buttonLabel = Translate("Open");
  card.buttonKind = CardButtonKind::Open;
  card.buttonEnabled = true;
  card.pluginPath = "C:\\Program Files\\Adobe\\Adobe Illustrator " + Year(index) + "\\Plug-ins\\Tovalin.aip";
  card.hasMore = true;
  card.canReinstall = true;
  return card;
}

CardView UpdateCard(int index) {
  // Starts from the up-to-date card, so the key, name, enabled flags, plug-in path and hasMore
  // carry over. Only the status, tone, button and canReinstall change.
  CardView card = UpToDateCard(index);
  card.statusLines = {Translate("Tovalin {version} · {new} available", {{"version", "1.0.2"}, {"new", "1.0.3"}})};
  card.updateTone = true;
  card.buttonLabel = Translate("Update");
  card.buttonKind = CardButtonKind::Update;
  card.canReinstall = false;
  return card;
}

CardView NotInstalledCard(int index) {
  CardView card;
  card.key = CardKey(index);
  // Indices 2, 5, 8 and so on get " Beta"; for example, index 2 gives "Illustrator 2024 Beta".
  card.name = "Illustrator " + Year(index) + (index % 3 == 2 ? " Beta" : "");
  card.statusLines = {Translate("Tovalin is not installed")};
  card.buttonLabel = Translate("Install");
  card.buttonKind = CardButtonKind::Install;
  card.buttonEnabled = true;
  card.selectable = true;
  return card;
}

}  // namespace

std::string CardKey(int index) { return "installation " + std::to_string(index); }

ManagerView MainView(int cards) {
  ManagerView view;
  view.page = ManagerPage::Main;
  // The first card is always up to date and the second offers an update. So one card yields only
  // the first kind, and zero cards yields an empty list.
  for (int index = 0; index < cards; ++index) {
    if (index == 0) {
      view.installations.push_back(UpToDateCard(index));
    } else if (index == 1) {
      view.installations.push_back(UpdateCard(index));
    } else {
      view.installations.push_back(NotInstalledCard(index));
    }
  }
  // Only views with a card past the second have the label, which means at least one card without
  // the plug-in. Otherwise the label is an empty string.
  view.updateAllLabel = cards > 2 ? Translate("Install in all") : std::string();
  view.managerVersion = "1.4.0";
  return view;
}

ManagerView SetupView() {
  ManagerView view;
  view.page = ManagerPage::Setup;
  view.installations = {NotInstalledCard(0), NotInstalledCard(1)};
  view.installations[0].selected = true;
  view.installVersion = "1.0.3";
  view.installReady = true;
  view.managerVersion = "1.4.0";
  return view;
}

ManagerView InstalledView() {
  ManagerView view;
  view.page = ManagerPage::Installed;
  view.installations = {UpToDateCard(0)};
  view.managerVersion = "1.4.0";
  return view;
}

}  // namespace corvane::testing
