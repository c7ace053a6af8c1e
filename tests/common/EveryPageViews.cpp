#include "tests/common/EveryPageViews.h"

#include <string>
#include <utility>

#include "controller/CardStatus.h"
#include "controller/RemoveAllFlow.h"
#include "i18n/Translate.h"
#include "illustrator/OtherCopies.h"

namespace corvane::testing {
namespace {

// A release with builds for the 2025 and 2026 generations (Illustrator 29 and 30), not
// for 2024 (28).
ReleaseManifest Release() {
  ReleaseManifest release;
  release.version = "1.0.3";
  for (const char* generation : {"2025", "2026"}) {
    ReleaseFile file;
    file.illustrator = generation;
    file.platform = "win";
    file.name = std::string("tovalin-") + generation + ".zip";
    release.files.push_back(file);
  }
  return release;
}

// What a card of the model says, from the same composition the model uses.
struct CardSample {
  std::string name;
  std::string illustratorVersion;
  std::string pluginVersion;
  CardState busyAs = CardState::NotInstalled;  // Installing, Updating or Removing: busy
};

CardView CardOf(const CardSample& sample, int index, const ReleaseManifest* release) {
  const CardStatus status = ComposeCardStatus(sample.illustratorVersion, sample.pluginVersion, release);
  CardView card;
  card.key = "installation " + std::to_string(index);
  card.name = sample.name;
  card.iconPath = "C:\\Program Files\\Adobe\\Adobe " + sample.name + "\\Support Files\\Contents\\Windows\\Illustrator.exe";
  card.state = sample.pluginVersion.empty() ? CardState::NotInstalled : CardState::Installed;
  card.busy = sample.busyAs != CardState::NotInstalled;
  if (card.busy) card.state = sample.busyAs;
  card.statusLines = {status.statusLine};
  card.updateTone = status.tone == CardTone::UpdateOffered;
  card.buttonKind = static_cast<CardButtonKind>(status.buttonKind);
  card.buttonLabel = CardButtonText(status);
  card.buttonEnabled = !card.busy;
  card.buttonHint = card.buttonKind == CardButtonKind::Update ? status.newVersion : std::string();
  card.hasMore = !sample.pluginVersion.empty();
  if (card.hasMore) card.pluginPath = "C:\\Program Files\\Adobe\\Adobe " + sample.name + "\\Plug-ins\\Tovalin.aip";
  card.canReinstall = status.canReinstall;
  card.openEnabled = card.reinstallEnabled = card.removeEnabled = !card.busy;
  card.selectable = status.availability == Availability::Installable;
  return card;
}

// The cards of the 12-card list: every status the model words, busy cards included.
std::vector<CardSample> EveryCardStatus() {
  return {
      {"Illustrator 2026", "30.1.0", "1.0.3"},                             // up to date: Open, reinstall
      {"Illustrator 2025", "29.8.1", "1.0.2"},                             // update offered
      {"Illustrator 2026 Beta", "30.2.0", ""},                             // installable
      {"Illustrator 2024", "28.7.1", ""},                                  // no build in the release
      {"Illustrator 2025", "29.0.0", "1.0.4"},                             // newer than the release
      {"Illustrator", "unknown", ""},                                      // not supported
      {"Illustrator 2024", "28.7.1", "1.0.1"},                             // installed, no build
      {"Illustrator 2026", "30.1.0", "", CardState::Installing},           // busy installing
      {"Illustrator 2025", "29.8.1", "1.0.2", CardState::Updating},        // busy updating
      {"Illustrator 2025 Beta", "29.9.0", "1.0.3", CardState::Removing},   // busy removing
      {"Illustrator 2026 Beta", "30.2.0", "1.0.2"},                        // update offered
      {"Illustrator 2025", "29.8.1", ""},                                  // installable
  };
}

ManagerView MainWith(int cards, const ReleaseManifest* release) {
  ManagerView view;
  view.page = ManagerPage::Main;
  view.managerVersion = "1.4.0";
  const std::vector<CardSample> samples = EveryCardStatus();
  std::vector<Availability> availability;
  for (int index = 0; index < cards; ++index) {
    const CardSample& sample = samples[static_cast<std::size_t>(index) % samples.size()];
    view.installations.push_back(CardOf(sample, index, release));
    availability.push_back(ComposeCardStatus(sample.illustratorVersion, sample.pluginVersion, release).availability);
  }
  const HeaderStatus header = ComposeHeaderStatus(availability);
  view.updateAllLabel = header.bulkLabel;
  view.emptyMessage = header.emptyMessage;
  view.findAgainLabel = header.findAgainLabel;
  view.chooseFolderLabel = header.chooseFolderLabel;
  if (cards > 0) view.infoLines = {{Translate("In Illustrator, Tovalin is under Window › Tovalin › Tovalin."), false}};
  return view;
}

// The card notices a card can carry: the panel opening, its failure, another copy.
void AddCardNotices(ManagerView& view) {
  view.installations[0].notice = {Translate("Opening the Tovalin panel..."), NoticeTone::Info, true};
  view.installations[1].notice = {
      Translate("The download is damaged (its size or checksum does not match). Nothing was installed."),
      NoticeTone::Error, false};
  view.installations[2].notice = {
      Translate("Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator."),
      NoticeTone::Warning, false};
  const std::vector<OtherCopyNotice> copies = OtherCopyNotices(PluginCopiesOf(
      view.installations[0].name, {L"C:\\Program Files\\Adobe\\Adobe Illustrator 2026\\Plug-ins\\Tovalin.aip"},
      {L"C:\\Users\\Public\\Documents\\Adobe\\Illustrator Plug-ins\\Tovalin.aip"}));
  if (!copies.empty()) {
    const OtherCopyNotice& copy = copies.front();
    view.installations[0].otherCopy = {copy.message, copy.buttonLabel, copy.detail, copy.folder, copy.file};
  }
  view.openedFrom = 1;
  view.openedFromNotice =
      Translate("You opened Tovalin Manager from {illustrator}.", {{"illustrator", view.installations[1].name}});
}

RemoveAllFlow RemoveFlow(RemoveStepState first, RemoveStepState second, RemoveStepState manager) {
  RemoveAllFlow flow;
  flow.everything = true;
  flow.steps = {{RemoveStepKind::Illustrator, "Illustrator 2026", "a", first, ""},
                {RemoveStepKind::Illustrator, "Illustrator 2025 Beta", "b", second, ""},
                {RemoveStepKind::Manager, "", "", manager, ""}};
  for (RemoveStep& step : flow.steps) {
    if (step.state == RemoveStepState::Failed) step.reason = "Access is denied.";
  }
  return flow;
}

void ShowRemoveResult(ManagerView& view, const RemoveAllTexts& texts) { ShowRemoveAllTexts(texts, view.notices); }

}  // namespace

std::vector<NamedView> EveryPageView() {
  const ReleaseManifest release = Release();
  std::vector<NamedView> views;
  const auto add = [&views](std::string name, ManagerView view) { views.push_back({std::move(name), std::move(view)}); };

  {
    ManagerView setup = MainWith(3, &release);
    setup.page = ManagerPage::Setup;
    setup.installations[2].selected = true;
    setup.installVersion = release.version;
    setup.installReady = true;
    add("setup", setup);
    setup.installVersion.clear();
    setup.installReady = false;
    add("setup waiting for the release", setup);
  }
  {
    ManagerView empty = MainWith(0, &release);
    add("main 0 cards", empty);
    empty.findError = Translate("That folder has no Adobe Illustrator in it.");
    add("main 0 cards, folder without Illustrator", empty);
  }
  add("main 1 card", MainWith(1, &release));
  add("main 3 cards", MainWith(3, &release));
  add("main 12 cards", MainWith(12, &release));
  add("main 3 cards, no release", MainWith(3, nullptr));
  {
    ManagerView notices = MainWith(3, &release);
    AddCardNotices(notices);
    notices.managerNotice = Translate("Tovalin Manager {version} is available.", {{"version", "1.5.0"}});
    notices.managerButtonLabel = Translate("Update");
    notices.checkMessage = Translate("An update is ready.");
    add("card and page notices", notices);
    notices.managerError = Translate("Could not verify the update.") + " " +
                           Translate("The version you have keeps working.") + " " +
                           Translate("Error code: {code}", {{"code", "TL-UPDATE-SIG"}});
    notices.infoLines.push_back({Translate("No connection to the Tovalin server. Check the internet connection."), true});
    notices.retryVisible = true;
    notices.checkMessage = Translate("The server did not answer. Try again when you are online.");
    add("failed fetch and Manager update", notices);
  }
  {
    ManagerView busy = MainWith(12, &release);
    busy.infoNotice = Translate("Do not start Illustrator until this finishes.");
    busy.warningNotice = PleaseWaitText(2);
    busy.stopLabel = Translate("Cancel");
    busy.updateAllBlocked = true;
    busy.checking = true;
    add("busy", busy);
  }
  {
    ManagerView prompt = MainWith(3, &release);
    const TextParams names{{"illustrator", JoinList({"Illustrator 2026", "Illustrator 2025 Beta"})}};
    prompt.notices.promptText = Translate("Close {illustrator} to reinstall Tovalin. Save your files first.", names);
    prompt.notices.confirmLabel = Translate("Close and continue");
    prompt.notices.cancelLabel = Translate("Cancel");
    add("close prompt", prompt);
    prompt.notices = {};
    prompt.notices.waitText = Translate(
        "Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", names);
    prompt.notices.promptHint = Translate("Illustrator is still open - finish in Illustrator, or Cancel.");
    prompt.notices.cancelLabel = Translate("Cancel");
    add("waiting for Illustrator to close", prompt);
  }
  {
    ManagerView results = MainWith(3, &release);
    ShowRemoveResult(results, RemoveAllDialogTexts(RemoveFlow(RemoveStepState::Done, RemoveStepState::Pending,
                                                              RemoveStepState::Pending),
                                                   true));
    add("removing everything", results);
    ShowRemoveResult(results, RemoveAllDialogTexts(RemoveFlow(RemoveStepState::Done, RemoveStepState::Failed,
                                                              RemoveStepState::Pending),
                                                   false));
    add("removal failed in one Illustrator", results);
    ShowRemoveResult(results, RemoveAllDialogTexts(RemoveFlow(RemoveStepState::Done, RemoveStepState::Done,
                                                              RemoveStepState::Failed),
                                                   false));
    add("removal of the Manager failed", results);
    ShowRemoveResult(results, RemoveAllDialogTexts(RemoveFlow(RemoveStepState::Done, RemoveStepState::Done,
                                                              RemoveStepState::Done),
                                                   false));
    add("everything removed", results);
  }
  {
    ManagerView installed = MainWith(1, &release);
    installed.page = ManagerPage::Installed;
    add("installed", installed);
  }
  return views;
}

}  // namespace corvane::testing
