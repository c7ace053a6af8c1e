// Completions that arrive after the model is gone are dropped without touching it.
#include <gtest/gtest.h>

#include "tests/unit/controller/ControllerFixture.h"

namespace corvane {
namespace {

using namespace corvane::testing;

// The start-up fetch and the check each post one completion, so two queued calls must run, and
// neither may count a change once the model is reset.
TEST_F(ControllerTest, AFetchThatEndsAfterTheModelIsGoneDoesNotTouchIt) {
  platform->SetReleaseAnswer(Accepted(MakeRelease("1.0.3", {"2025"})));
  Make();
  state->StartUp(false);
  state->CheckForUpdates();
  state.reset();
  const int changesBefore = changes;
  ASSERT_TRUE(ui->RunNext());
  ASSERT_TRUE(ui->RunNext());
  EXPECT_EQ(changes, changesBefore);
}

// The install's completion still runs after the reset, and the platform recorded one install, so
// only the model's side of the completion is skipped.
TEST_F(ControllerTest, AnInstallThatEndsAfterTheModelIsGoneDoesNotTouchIt) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  Start(Accepted(MakeRelease("1.0.3", {"2025"})));
  state->Install(Key(0));
  state.reset();
  const int changesBefore = changes;
  ASSERT_TRUE(ui->RunNext());
  EXPECT_EQ(changes, changesBefore);
  EXPECT_EQ(platform->Recorded().size(), 1u) << "the work itself finished";
}

// The up-to-date note left by the check sets a delayed call to clear it, and that call fires here
// after the model is gone.
TEST_F(ControllerTest, ADelayedCallAfterTheModelIsGoneDoesNothing) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(MakeRelease("1.0.3", {"2025"})));
  state->CheckForUpdates();
  ASSERT_TRUE(ui->RunNext());
  state.reset();
  const int changesBefore = changes;
  ui->FireDelayed();
  EXPECT_EQ(changes, changesBefore);
}

}  // namespace
}  // namespace corvane
