// A card's "Open": the request for the plug-in, its wake-up event, starting or raising
// that Illustrator, and the note that tells the user what was done.
#include "controller/ManagerState.h"
#include "i18n/Translate.h"

namespace corvane {
namespace {

// How long a note of a successful opening stays.
constexpr unsigned kOpenNoteMilliseconds = 8000;

std::string AskFailedText() {
  return Translate("Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.");
}

std::string StartFailedText() { return Translate("Illustrator did not start. Try opening it from the Start menu."); }

}  // namespace

void ManagerState::Open(const std::string& key) {
  if (!Allowed(Action::Open, key)) return;
  const IllustratorCard chosen = *FindCard(key);
  const std::vector<std::uint32_t> running = platform_->RunningProcessIds({chosen.install.exePath});
  const std::uint32_t processId = running.empty() ? 0 : running.front();

  if (!chosen.pluginOwn) {
    // Another product's plug-in would not read the request: only start or raise.
    if (platform_->StartOrRaiseIllustrator(chosen.install.exePath, processId)) {
      SetInfoNote(chosen.key, AskFailedText(), false);
    } else {
      SetNote(chosen.key, StartFailedText(), true);
    }
    Changed();
    return;
  }
  if (!platform_->WriteOpenRequest(environment_.dataFolder, chosen.install.exePath, processId)) {
    SetNote(chosen.key, AskFailedText(), true);
    Changed();
    return;
  }
  if (!platform_->StartOrRaiseIllustrator(chosen.install.exePath, processId)) {
    SetNote(chosen.key, StartFailedText(), true);
    Changed();
    return;
  }
  SetPassingNote(chosen.key, processId != 0 ? Translate("Opening the Tovalin panel...")
                                            : Translate("Starting {illustrator} with Tovalin...",
                                                        {{"illustrator", chosen.displayName}}));
}

// A plain note with a spinner (the panel is on its way) that goes after a while,
// unless another note has taken its place.
void ManagerState::SetPassingNote(const std::string& key, std::string text) {
  SetInfoNote(key, text, true);
  Changed();
  if (!callbacks_.postDelayed) return;
  callbacks_.postDelayed(kOpenNoteMilliseconds, [this, alive = liveness_.Watch(), key, text] {
    if (alive.expired()) return;
    // Only this very note goes; one that took its place meanwhile stays.
    const auto note = cardNotes_.find(key);
    if (note == cardNotes_.end() || note->second.error || note->second.text != text) return;
    cardNotes_.erase(note);
    Changed();
  });
}

}  // namespace corvane
