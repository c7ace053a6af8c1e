// A model with a fake computer and a fake UI thread: the test decides when posted
// completions and delayed calls run.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "controller/ManagerState.h"
#include "tests/common/FixedWidthMeasurer.h"
#include "ui/Palette.h"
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
    callbacks.startJob = [jobs = jobsStarted](std::function<void()> job) {
      ++*jobs;
      std::thread(std::move(job)).detach();
    };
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

  // The page the window would draw now.
  Page Drawn() const {
    FixedWidthMeasurer measurer;
    return LayoutPage({View(), false, 0, 0}, measurer);
  }
  // The widget of the drawn page with that action, of the card with that key (empty:
  // of no card); null when the page has none.
  static const Widget* Find(const Page& page, int action, const std::string& key = {}) {
    for (const Widget& widget : page.widgets) {
      if (widget.action == action && widget.key == key) return &widget;
    }
    return nullptr;
  }
  // A drawn notice or status: its text is on the page, in the colour of its tone, with
  // a spinner in front of it while something is on its way.
  struct DrawnNotice {
    bool shown = false;
    NoticeTone tone = NoticeTone::Info;
    bool busy = false;
  };
  static DrawnNotice NoticeOn(const Page& page, const std::string& text) {
    const Palette& palette = ChosenPalette(false);
    DrawnNotice notice;
    for (const Widget& widget : page.widgets) {
      if (widget.kind != kTextWidget || widget.text != text) continue;
      notice.shown = true;
      const std::pair<int, NoticeTone> tones[] = {{kInfoText, NoticeTone::Info},
                                                  {kSuccessText, NoticeTone::Success},
                                                  {kWarningText, NoticeTone::Warning},
                                                  {kErrorText, NoticeTone::Error}};
      for (const auto& [entry, tone] : tones) {
        if (palette.Color(entry) == widget.textColor) notice.tone = tone;
      }
      for (const Widget& spinner : page.widgets) {
        const bool justBefore = spinner.rect.right <= widget.rect.left && widget.rect.left - spinner.rect.left <= 20;
        const bool onItsLine = spinner.rect.top >= widget.rect.top && spinner.rect.top <= widget.rect.top + 3;
        notice.busy = notice.busy || (spinner.kind == kSpinnerWidget && justBefore && onItsLine);
      }
    }
    return notice;
  }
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
  // Background jobs the model started, counted as they start.
  std::shared_ptr<std::atomic<int>> jobsStarted = std::make_shared<std::atomic<int>>(0);
  std::vector<std::string> removeConfirmations;  // empty: everything
};

}  // namespace corvane::testing
