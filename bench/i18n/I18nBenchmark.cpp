// The texts of one full main page, translated and filled as a layout pass does it:
// a header, six Illustrator cards with statuses, buttons, tooltips, menus and notes,
// the update banner and the footer, about 60 lookups. Measured in the language whose
// table is searched last (zh-hant), in English (no table is searched) and for texts
// that miss the catalogue (every key compared). Prints microseconds per page.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "i18n/CurrentLanguage.h"
#include "i18n/Translate.h"
#include "support/ErrorCodes.h"

namespace corvane {
namespace {

struct Card {
  std::string name;
  std::string installed;  // empty: not installed
  std::string folder;
};

const std::vector<Card> kCards = {
    {"Illustrator 2023", "", "C:\\Program Files\\Adobe\\Adobe Illustrator 2023"},
    {"Illustrator 2024", "1.0.2", "C:\\Program Files\\Adobe\\Adobe Illustrator 2024"},
    {"Illustrator 2025", "1.0.3", "C:\\Program Files\\Adobe\\Adobe Illustrator 2025"},
    {"Illustrator 2025 Beta", "1.0.2", "C:\\Program Files\\Adobe\\Adobe Illustrator (Beta)"},
    {"Illustrator 2026", "", "D:\\Adobe\\Adobe Illustrator 2026"},
    {"Illustrator 2026 Beta", "1.0.3", "D:\\Adobe\\Adobe Illustrator 2026 (Beta)"},
};

// Sums the sizes so that the compiler keeps every text.
std::size_t LayOutMainPage() {
  std::size_t bytes = 0;
  const auto add = [&bytes](const std::string& text) { bytes += text.size(); };

  // Header, caption buttons, language menu.
  add(Translate("Language"));
  add(Translate("Minimize"));
  add(Translate("Close"));
  add(Translate("Same as Windows ({language})", {{"language", "English"}}));
  add(Translate("Illustrator"));
  add(Translate("You opened Tovalin Manager from {illustrator}.", {{"illustrator", "Illustrator 2025"}}));
  add(Translate("In Illustrator, Tovalin is under Window › Tovalin › Tovalin."));

  // Cards: status, button, tooltip, the "more" menu and its items, a note.
  for (const Card& card : kCards) {
    if (card.installed.empty()) {
      add(Translate("Not installed"));
      add(Translate("Install"));
    } else if (card.installed == "1.0.3") {
      add(Translate("Tovalin {version} · up to date", {{"version", card.installed}}));
      add(Translate("Open"));
      add(Translate("Starts Illustrator if it is closed and opens the Tovalin panel."));
    } else {
      add(Translate("Tovalin {version} · {new} available", {{"version", card.installed}, {"new", "1.0.3"}}));
      add(Translate("Update"));
    }
    add(Translate("More for {illustrator}", {{"illustrator", card.name}}));
    add(Translate("Reinstall"));
    add(Translate("Remove"));
    add(Translate("Show in Explorer"));
  }
  add(Translate("Updated to {version}.", {{"version", "1.0.3"}}));
  add(Translate("Another copy of Tovalin is in {folder}. Illustrator would load both.", {{"folder", kCards[1].folder}}));
  add(Translate("Show in folder"));
  add(Translate("Close {illustrator} to update Tovalin. Save your files first.", {{"illustrator", kCards[3].name}}));
  add(Translate("Close and continue"));
  add(Translate("Cancel"));

  // Page actions, update banner, footer.
  add(Translate("Update all"));
  add(Translate("Install in all"));
  add(Translate("Removed from {list}.", {{"list", JoinList({kCards[0].name, kCards[1].name, kCards[2].name})}}));
  add(Translate("Tovalin Manager {version} is available.", {{"version", "1.0.4"}}));
  add(Translate("Could not verify the update.") + " " + Translate("The version you have keeps working."));
  add(ErrorCodeLine(ErrorCode::UpdateSig));
  add(Translate("Check for updates"));
  add(Translate("Tovalin is up to date."));
  add(Translate("Remove Tovalin from this computer"));
  add(Translate("Contact support"));
  add(Translate("Manager {version}", {{"version", "1.0.3"}}));
  return bytes;
}

void BM_MainPage(benchmark::State& state, const char* language) {
  SetCurrentLanguage(language);
  for (auto _ : state) benchmark::DoNotOptimize(LayOutMainPage());
  SetCurrentLanguage("en");
}
BENCHMARK_CAPTURE(BM_MainPage, zh_hant, "zh-hant")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MainPage, en, "en")->Unit(benchmark::kMicrosecond);

// The slowest single lookup: a text that is not in the catalogue is compared with
// every key before it falls back to English.
void BM_MissingText(benchmark::State& state) {
  SetCurrentLanguage("zh-hant");
  for (auto _ : state) benchmark::DoNotOptimize(Translate("Tovalin is not a key of the catalogue"));
  SetCurrentLanguage("en");
}
BENCHMARK(BM_MissingText)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace corvane

BENCHMARK_MAIN();
