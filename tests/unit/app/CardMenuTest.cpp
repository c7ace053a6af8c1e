// The card menu's items against the card they belong to, and the same menu built from
// the model's own view of an Illustrator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CardMenu.h"
#include "tests/unit/controller/ControllerFixture.h"

namespace corvane {
namespace {

struct Offered {
  int command;
  bool enabled;
  bool operator==(const Offered&) const = default;
};

std::vector<Offered> Commands(const std::vector<CardMenuItem>& items) {
  std::vector<Offered> commands;
  for (const CardMenuItem& item : items) {
    if (item.command != 0) commands.push_back({item.command, item.enabled});
  }
  return commands;
}

// A card whose actions may all start unless `operationRuns`.
CardView Card(const std::string& pluginPath, CardButtonKind button, bool canReinstall, bool operationRuns = false) {
  CardView card;
  card.name = "Illustrator 2025";
  card.pluginPath = pluginPath;
  card.buttonKind = button;
  card.canReinstall = canReinstall;
  card.openEnabled = card.reinstallEnabled = card.removeEnabled = !operationRuns;
  return card;
}

TEST(CardMenu, ItemsFollowTheCard) {
  const std::string plugin = "C:\\Adobe\\Illustrator 2025\\Plug-ins\\Tovalin.aip";
  const struct {
    const char* what;
    CardView card;
    std::vector<Offered> expected;
  } cases[] = {
      {"no plug-in: nothing to offer", Card("", CardButtonKind::Install, false), {}},
      {"its button already opens: no second Open",
       Card(plugin, CardButtonKind::Open, true),
       {{kReinstallCommand, true}, {kShowInExplorerCommand, true}, {kRemoveCommand, true}}},
      {"an update offered: Open is in the menu",
       Card(plugin, CardButtonKind::Update, false),
       {{kOpenPluginCommand, true}, {kShowInExplorerCommand, true}, {kRemoveCommand, true}}},
      {"while an operation runs, only showing the file may start",
       Card(plugin, CardButtonKind::Update, true, true),
       {{kOpenPluginCommand, false},
        {kReinstallCommand, false},
        {kShowInExplorerCommand, true},
        {kRemoveCommand, false}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Commands(CardMenuItems(c.card)), c.expected) << c.what;
  }
}

TEST(CardMenu, RemoveIsTheLastItemSoUpReachesIt) {
  for (const bool canReinstall : {false, true}) {
    const std::vector<CardMenuItem> items =
        CardMenuItems(Card("C:\\P\\Tovalin.aip", CardButtonKind::Update, canReinstall));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().command, kRemoveCommand);
    EXPECT_EQ(items.back().label, "Remove");
  }
}

using testing::Accepted;
using testing::ControllerTest;
using testing::FoundIllustrator;
using testing::MakeRelease;

// The model's cards carry what the menu needs: the plug-in file for "Show in Explorer".
TEST_F(ControllerTest, CardMenuOfTheModelsCards) {
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(MakeRelease("1.0.3", {"2025", "2026"})));
  const ManagerView view = View();
  ASSERT_EQ(view.installations.size(), 2u);
  EXPECT_TRUE(CardMenuItems(view.installations[0]).empty());
  EXPECT_EQ(view.installations[1].pluginPath,
            "C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Plug-ins\\Tovalin.aip");
  const std::vector<Offered> offered = Commands(CardMenuItems(view.installations[1]));
  EXPECT_NE(std::find(offered.begin(), offered.end(), Offered{kShowInExplorerCommand, true}), offered.end());
  EXPECT_NE(std::find(offered.begin(), offered.end(), Offered{kRemoveCommand, true}), offered.end());
}

// While one card is updated, the other card's menu may not open Illustrator, reinstall
// or remove: the model's one rule of what may start answers for the menu too.
TEST_F(ControllerTest, CardMenuWaitsWhileAnUpdateRuns) {
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0", "1.0.2"), FoundIllustrator("2025", "29.2.1", "1.0.2")});
  platform->SetPluginVersion(1, "1.0.2");
  Start(Accepted(MakeRelease("1.0.3", {"2025", "2026"})));
  const std::vector<Offered> idle = Commands(CardMenuItems(View().installations[1]));
  EXPECT_EQ(idle.front(), (Offered{kOpenPluginCommand, true}));
  state->Install(Key(0));
  const std::vector<Offered> busy = Commands(CardMenuItems(View().installations[1]));
  EXPECT_EQ(busy, (std::vector<Offered>{{kOpenPluginCommand, false}, {kShowInExplorerCommand, true}, {kRemoveCommand, false}}));
  state->Open(Key(1));  // a menu opened before the update started
  RunCompletion();
  // The update's worker appends its own calls meanwhile, so look only for the opening's.
  for (const std::string& call : platform->Calls()) {
    EXPECT_FALSE(call.starts_with("request ") || call.starts_with("start ") || call.starts_with("raise "))
        << "Illustrator is not asked or started during an update: " << call;
  }
  EXPECT_EQ(Commands(CardMenuItems(View().installations[1])).front(), (Offered{kOpenPluginCommand, true}));
}

}  // namespace
}  // namespace corvane
