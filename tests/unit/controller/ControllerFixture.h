// A model with a fake computer and a fake UI thread: the test decides when posted
// completions and delayed calls run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controller/ManagerState.h"
#include "tests/unit/controller/FakePlatform.h"
#include "tests/unit/controller/FakeUiThread.h"

namespace corvane::testing {

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() { environment.dataFolder = "C:\\Users\\me\\AppData\\Roaming\\Tovalin"; }

  void Make() {
    ManagerCallbacks callbacks;
    callbacks.post = [ui = ui](std::function<void()> call) { ui->Post(std::move(call)); };
    callbacks.postDelayed = [ui = ui](unsigned milliseconds, std::function<void()> call) {
      ui->PostDelayed(milliseconds, std::move(call));
    };
    callbacks.changed = [this] { ++changes; };
    callbacks.closeWindow = [this] { ++closes; };
    callbacks.confirmRemove = [this](const std::string& key) { removeConfirmations.push_back(key); };
    state = std::make_unique<ManagerState>(environment, platform, std::move(callbacks));
  }

  // A visible start whose release fetch has come back.
  void Start(const ReleaseCheck& answer) {
    platform->SetReleaseAnswer(answer);
    Make();
    state->StartUp(false);
    ASSERT_TRUE(ui->RunNext());
  }

  void RunCompletion() { ASSERT_TRUE(ui->RunNext()) << "no completion came"; }

  ManagerView View() const { return state->View(); }
  // The installation key of the card shown at `card`; a made-up key past the list.
  std::string Key(std::size_t card) const {
    const ManagerView view = View();
    return card < view.installations.size() ? view.installations[card].key : "no such card " + std::to_string(card);
  }
  std::string Note(std::size_t card) const { return View().installations.at(card).notice.text; }
  std::vector<std::string> Notes() const {
    std::vector<std::string> notes;
    for (const CardView& card : View().installations) notes.push_back(card.notice.text);
    return notes;
  }

  ManagerEnvironment environment;
  std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
  std::shared_ptr<FakeUiThread> ui = std::make_shared<FakeUiThread>();
  std::unique_ptr<ManagerState> state;
  int changes = 0;
  int closes = 0;
  std::vector<std::string> removeConfirmations;  // empty: everything
};

}  // namespace corvane::testing
