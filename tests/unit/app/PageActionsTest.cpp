// Where the page's actions go, and the model's side of "Find again" and the folder
// chooser.
#include <gtest/gtest.h>

#include "app/PageActions.h"
#include "tests/unit/controller/ControllerFixture.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

// Walks every code strictly between kNoAction and kWidgetActionEnd, so a code added to that range
// without a route fails here; both bounds and a negative code must route to Nothing, which makes
// the range open at each end.
TEST(PageActions, EveryActionOfThePageGoesSomewhere) {
  for (int action = kNoAction + 1; action < kWidgetActionEnd; ++action) {
    EXPECT_NE(RouteOf(action), ActionRoute::Nothing) << "action " << action << " would do nothing";
  }
  EXPECT_EQ(RouteOf(kNoAction), ActionRoute::Nothing);
  EXPECT_EQ(RouteOf(kWidgetActionEnd), ActionRoute::Nothing);
  EXPECT_EQ(RouteOf(-1), ActionRoute::Nothing);
}

// Each entry is checked on its own, so a failure names the action code instead of stopping at the
// first mismatch.
TEST(PageActions, TheWindowKeepsMenusDialogsAndTheShell) {
  const struct {
    int action;
    ActionRoute route;
  } cases[] = {
      {kMinimize, ActionRoute::Minimize},
      {kCloseWindow, ActionRoute::CloseWindow},
      {kShowLanguageMenu, ActionRoute::LanguageMenu},
      {kContactSupport, ActionRoute::ContactSupport},
      {kCardMenu, ActionRoute::CardMenu},
      {kChooseFolder, ActionRoute::ChooseFolder},
      {kShowOtherCopy, ActionRoute::ShowOtherCopy},
      // The confirmations are asked for by the model, which knows the names they show.
      {kRemoveOne, ActionRoute::Model},
      {kRemoveEverything, ActionRoute::Model},
      {kFindAgain, ActionRoute::Model},
      {kCardAction, ActionRoute::Model},
  };
  for (const auto& c : cases) EXPECT_EQ(RouteOf(c.action), c.route) << "action " << c.action;
}

using testing::ControllerTest;
using testing::FoundIllustrator;
using testing::NoAnswer;

TEST_F(ControllerTest, ChosenFolderMessageAndFindingAgain) {
  Start(NoAnswer());
  ASSERT_TRUE(View().installations.empty());
  const int before = changes;

  // WithoutIllustrator sets the find error; None, a cancelled chooser, must leave that error in
  // place.
  state->FolderChosen(ManagerState::ChosenFolder::WithoutIllustrator);
  EXPECT_EQ(View().findError, "That folder has no Adobe Illustrator in it.");
  state->FolderChosen(ManagerState::ChosenFolder::None);
  EXPECT_EQ(View().findError, "That folder has no Adobe Illustrator in it.") << "cancelling keeps the message";

  // The fake platform now reports one Illustrator, so Added must clear the error and run the
  // search immediately, giving exactly one installation.
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  state->FolderChosen(ManagerState::ChosenFolder::Added);
  EXPECT_EQ(View().findError, "");
  EXPECT_EQ(View().installations.size(), 1u) << "an added folder is searched at once";

  // The error is set again, and only then is a 2026 copy made available, so kFindAgain, which is
  // routed to the model, must clear the error and replace the list with the new copy.
  platform->SetIllustrators({});
  state->FolderChosen(ManagerState::ChosenFolder::WithoutIllustrator);
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0")});
  state->InvokeAction(kFindAgain, {});
  EXPECT_EQ(View().findError, "");
  ASSERT_EQ(View().installations.size(), 1u);
  EXPECT_EQ(View().installations[0].name, "Illustrator 2026");
  // Five calls were made, the four FolderChosen calls and kFindAgain, and each one counts as a
  // change, the cancel included.
  EXPECT_EQ(changes - before, 5) << "every answer redraws the page";
}

}  // namespace
}  // namespace corvane
