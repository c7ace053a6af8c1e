// The busy line's "Cancel" for a running install or update, through the page the
// window draws: a stop in time leaves every Illustrator as it was, a stop after the
// install plans started changes none of their results, and Cancel is offered only
// while something it can stop runs.
#include <gtest/gtest.h>

#include <functional>

#include "controller/InstallNotes.h"
#include "tests/unit/controller/ControllerFixture.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026"});

class CancelBatchTest : public ControllerTest {
 protected:
  // 2025 and 2026 with an update waiting on the main page, or neither with the plug-in
  // on the set-up page.
  void StartWithTwo(bool setup) {
    platform = std::make_shared<FakePlatform>();
    platform->SetInstalledCopy(!setup);
    const std::string plugin = setup ? "" : "1.0.2";
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", plugin), FoundIllustrator("2026", "30.1.0", plugin)});
    Start(Accepted(kRelease));
  }
  std::vector<std::vector<std::string>> StatusLines() const {
    std::vector<std::vector<std::string>> lines;
    for (const CardView& card : View().installations) lines.push_back(card.statusLines);
    return lines;
  }
  bool PlansRan() const {
    const std::vector<std::string> calls = platform->Calls();
    return std::find(calls.begin(), calls.end(), "plans") != calls.end();
  }
};

struct Entry {
  const char* what;
  bool setup;
  std::function<void(ManagerState&, const std::string& first)> start;
  std::size_t cards;  // the cards the batch works on, from the first
};

const Entry kEntries[] = {
    {"Update all", false, [](ManagerState& model, const std::string&) { model.InvokeAction(kUpdateAll, {}); }, 2},
    {"a card's Update", false, [](ManagerState& model, const std::string& first) { model.InvokeAction(kCardAction, first); }, 1},
    {"Reinstall", false, [](ManagerState& model, const std::string& first) { model.InvokeAction(kReinstall, first); }, 1},
    {"the set-up page's install", true, [](ManagerState& model, const std::string&) { model.InvokeAction(kInstallSelected, {}); }, 2},
};

// Cancel pressed while the first download runs: no plan runs, nothing is recorded, the
// cards keep what they had and say "Nothing was changed.", the page stays where it was,
// and Cancel is gone once the batch has ended.
TEST_F(CancelBatchTest, CancelDuringTheDownloadLeavesEveryIllustratorAsItWas) {
  for (const Entry& entry : kEntries) {
    SCOPED_TRACE(entry.what);
    StartWithTwo(entry.setup);
    const ManagerPage pageBefore = state->Page();
    const auto linesBefore = StatusLines();
    platform->HoldAt("fetch 1");
    entry.start(*state, Key(0));
    platform->WaitUntilHeld();

    Page drawn = Drawn();
    const Widget* cancel = Find(drawn, kStopBatch);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text, "Cancel");
    EXPECT_TRUE(cancel->enabled);
    state->InvokeAction(kStopBatch, {});
    drawn = Drawn();
    cancel = Find(drawn, kStopBatch);
    ASSERT_NE(cancel, nullptr) << "still shown until the batch ends";
    EXPECT_FALSE(cancel->enabled) << "stopping";
    const int changesAfterPress = changes;
    state->InvokeAction(kStopBatch, {});
    EXPECT_EQ(changes, changesAfterPress) << "a second press does nothing more";

    platform->LetGo();
    RunCompletion();
    EXPECT_FALSE(PlansRan());
    EXPECT_TRUE(platform->Recorded().empty());
    EXPECT_EQ(StatusLines(), linesBefore);
    EXPECT_EQ(state->Page(), pageBefore);
    const Page page = Drawn();
    EXPECT_EQ(Find(page, kStopBatch), nullptr);
    for (std::size_t card = 0; card < 2; ++card) {
      EXPECT_EQ(Note(card), card < entry.cards ? "Nothing was changed." : "") << "card " << card;
    }
    const DrawnNotice note = NoticeOn(page, "Nothing was changed.");
    EXPECT_TRUE(note.shown);
    EXPECT_EQ(note.tone, NoticeTone::Info) << "the user's own stop is no failure";
    EXPECT_TRUE(state->CanClose());
  }
}

// Cancel pressed once the install plans run: they finish, and every card gets the note
// of its finished update as if nobody had pressed it.
TEST_F(CancelBatchTest, CancelAfterThePlansStartedChangesNothingAboutTheirResults) {
  StartWithTwo(false);
  platform->HoldAt("plans");
  state->InvokeAction(kUpdateAll, {});
  platform->WaitUntilHeld();
  state->InvokeAction(kStopBatch, {});
  platform->LetGo();
  RunCompletion();
  EXPECT_EQ(platform->Recorded().size(), 2U);
  const std::string updated = InstallSuccessText(InstallSuccess::Updated, "1.0.3", std::string());
  EXPECT_EQ(Notes(), (std::vector<std::string>{updated, updated}));
  EXPECT_EQ(NoticeOn(Drawn(), updated).tone, NoticeTone::Success);
}

// The window refuses to close while the batch runs; the refusal sits right above the
// Cancel that ends it.
TEST_F(CancelBatchTest, TheCloseRefusalStandsAboveCancel) {
  StartWithTwo(false);
  state->InvokeAction(kUpdateAll, {});
  EXPECT_FALSE(state->CanClose());
  const Page page = Drawn();
  const Widget* cancel = Find(page, kStopBatch);
  ASSERT_NE(cancel, nullptr);
  const Widget* refusal = nullptr;
  for (const Widget& widget : page.widgets) {
    if (widget.text == "Tovalin is being updated. Please wait.") refusal = &widget;
  }
  ASSERT_NE(refusal, nullptr);
  EXPECT_GE(cancel->rect.top, refusal->rect.bottom);
  EXPECT_LE(cancel->rect.top - refusal->rect.bottom, 16);
  RunCompletion();
}

// Cancel is not on the page, and pressing it anyway (a queued call) does nothing, while
// nothing it can stop runs: idle, a close prompt waiting, a removal, and after a batch.
TEST_F(CancelBatchTest, CancelIsOfferedOnlyWhileABatchRuns) {
  const struct {
    const char* what;
    std::function<void()> arrange;
    bool completionPending;
  } cases[] = {
      {"nothing runs", [] {}, false},
      {"the close prompt asks",
       [this] {
         platform->SetRunning(0, 7);
         state->InvokeAction(kCardAction, Key(0));
       },
       false},
      {"a removal runs", [this] { state->Remove(Key(0)); }, true},
      {"a batch has ended",
       [this] {
         state->InvokeAction(kUpdateAll, {});
         RunCompletion();
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithTwo(false);
    c.arrange();
    EXPECT_EQ(Find(Drawn(), kStopBatch), nullptr);
    EXPECT_FALSE(state->MayStart(ManagerState::Action::CancelBatch));
    const int changesBefore = changes;
    state->InvokeAction(kStopBatch, {});
    EXPECT_EQ(changes, changesBefore);
    if (c.completionPending) RunCompletion();
  }
}

}  // namespace
}  // namespace corvane
