// The Manager's controller and model. UI thread only; the window reaches it through
// the methods below and it reaches the window only through its five callbacks.
//
// This is the smallest model that lets the window run: it knows its page, whether an
// operation runs, and lays out the header. The cards, the release and the operations
// arrive with the controller's own work.
#pragma once

#include <functional>
#include <string>

#include "controller/ManagerEnvironment.h"
#include "controller/ManagerOpening.h"
#include "ui/ManagerView.h"

namespace corvane {

struct ManagerCallbacks {
  std::function<void(std::function<void()>)> post;  // any thread
  std::function<void(unsigned milliseconds, std::function<void()>)> postDelayed;
  std::function<void()> changed;
  std::function<void()> bringToFront;
  std::function<void()> closeWindow;
};

class ManagerState {
 public:
  ManagerState(const ManagerEnvironment& environment, ManagerCallbacks callbacks);
  ManagerState(const ManagerState&) = delete;
  ManagerState& operator=(const ManagerState&) = delete;

  void StartUp(bool hidden);
  void Opened(ManagerOpening opening, const std::string& illustrator, bool hidden);
  void Update();
  // Rebuilds the cards and everything derived from them.
  void RefreshIllustrators();
  // True when an Illustrator that came to the front (its program path, UTF-8) already
  // has the plug-in and nothing needs the Manager, so it may step aside.
  [[nodiscard]] bool ShouldCloseForIllustrator(const std::string& imagePath) const;
  void WatchIfDue();
  void PollClose();
  [[nodiscard]] bool IsBusy() const;
  // False while an install, update or removal runs; the page then says why.
  [[nodiscard]] bool CanClose();

  ManagerPage Page() const { return page_; }
  // What the page shows, composed and translated now.
  ManagerView View() const;
  // Runs a widget's action that belongs to the model (the window handles its own).
  void InvokeAction(int action, int param);

 private:
  const ManagerEnvironment& environment_;
  ManagerCallbacks callbacks_;
  ManagerPage page_ = ManagerPage::Main;
  std::string openedFrom_;
  std::string notice_;
  int operationKind_ = 0;  // 1 install, 2 update, 3 remove; 0 none
};

}  // namespace corvane
