// The Manager's controller and model. UI thread only; the window reaches it through
// the methods below and it reaches the window only through its five callbacks.
//
// Slow work (the release fetch, downloads and install plans) runs through
// RunInBackground: a job of copies on a detached thread that posts one completion,
// which is dropped when the model is gone by then. The class is spread over files by
// operation: ManagerState.cpp (start, openings, closing, actions),
// ManagerStateRefresh.cpp (the card rebuild and the view), ManagerStateRelease.cpp
// (release fetch and update checks), ManagerStateInstall.cpp (install, update,
// reinstall), ManagerStateClose.cpp (the close-Illustrator prompt),
// ManagerStateOpen.cpp (opening the plug-in's panel), ManagerStateRemove.cpp (removal
// and the removal of everything) and ManagerStateSelfUpdate.cpp (the Manager's own
// update).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controller/BackgroundJob.h"
#include "controller/BatchInstall.h"
#include "controller/CardStatus.h"
#include "controller/ClosePrompt.h"
#include "controller/IllustratorCard.h"
#include "controller/ManagerEnvironment.h"
#include "controller/ManagerOpening.h"
#include "controller/ManagerPlatform.h"
#include "controller/RemoveAllFlow.h"
#include "releases/ManagerUpdate.h"
#include "releases/ReleaseCheck.h"
#include "releases/ReleaseManifest.h"
#include "ui/ManagerView.h"

namespace corvane {

struct ManagerCallbacks {
  PostFunction post;  // any thread
  std::function<void(unsigned milliseconds, std::function<void()>)> postDelayed;
  std::function<void()> changed;
  std::function<void()> bringToFront;
  std::function<void()> closeWindow;
  // The page asks for a remove confirmation: an installation's key, or an empty key
  // for everything.
  std::function<void(const std::string& key)> confirmRemove;
  // How background jobs get their thread; empty for a detached std::thread.
  JobStarter startJob;
};

// What changes plug-in folders now; the numbers are the kinds of PleaseWaitText.
enum class Work : int { None = 0, Install = 1, Update = 2, Remove = 3 };

class ManagerState {
 public:
  // How long the note of an update check stays.
  static constexpr unsigned kCheckNoteMilliseconds = 8000;
  // An install asks for the release again when the last one is older than this.
  static constexpr std::int64_t kReleaseFreshSeconds = 600;

  // `environment` must outlive the model; `platform` is shared with running jobs.
  ManagerState(const ManagerEnvironment& environment, std::shared_ptr<ManagerPlatform> platform,
               ManagerCallbacks callbacks);
  ManagerState(const ManagerState&) = delete;
  ManagerState& operator=(const ManagerState&) = delete;

  // Once, from the window's start: old work folders, cut-short installs, the cards and
  // (unless hidden) the release.
  void StartUp(bool hidden);
  // The start with its opening, as StartUp then Opened, with the cards rebuilt once: the
  // opening finds them as the start has just made them.
  void StartUp(bool hidden, ManagerOpening opening, const std::string& illustrator);
  // An opening at start or from another process; rebuilds the cards first.
  void Opened(ManagerOpening opening, const std::string& illustrator, bool hidden);
  // The window was shown or the application became active.
  void Update();
  // Rebuilds the cards and everything derived from them; does not call `changed`.
  void RefreshIllustrators();
  // Every 2 seconds: rebuilds when an Illustrator started or ended. True when it did.
  bool WatchIfDue();
  [[nodiscard]] bool IsBusy() const;

  // What the user can start. MayStart is the one rule of what may start now: the page
  // disables every entry it answers no for, and each operation asks it again when it
  // runs, so a request that outlived its page (a confirmation, a card menu, a queued
  // screen reader call) cannot start over a running operation. Cards are named by
  // their installation key.
  enum class Action {
    Install,          // a card's Install or Update
    Reinstall,        // a card's Reinstall
    Open,             // "Open Tovalin" for a card
    Remove,           // taking the plug-in out of one card's Illustrator
    ToggleSelection,  // a card's check box on the set-up page
    InstallSelected,  // the set-up page's install
    UpdateAll,        // the main page's bulk button
    RemoveEverything,
    RetryRemoveAll,  // "Try again" after the removal of everything failed somewhere
    ManagerUpdate,   // the Manager's own update
    CancelBatch,     // stopping a running install or update; the one action allowed while busy
  };
  [[nodiscard]] bool MayStart(Action action, const std::string& key = {}) const;
  // False while an install, update or removal runs; the page then says why.
  [[nodiscard]] bool CanClose();
  // True when an Illustrator that came to the front (its program path, UTF-8) already
  // has the plug-in and nothing needs the Manager, so it may step aside.
  [[nodiscard]] bool ShouldCloseForIllustrator(const std::string& imagePath) const;
  void SetLanguage(const std::string& code);
  void ToggleSelected(const std::string& key);
  // The empty list's "Find again": drops the folder message and searches again.
  void FindAgain();
  // The folder chooser's answer, after the chosen folder went to the Illustrator
  // search's list: nothing chosen, a folder with Illustrator in it, or one without.
  enum class ChosenFolder { None, Added, WithoutIllustrator };
  void FolderChosen(ChosenFolder chosen);

  // Release fetch and update checks.
  void FetchRelease(std::function<void()> then);
  void CheckForUpdates();
  void RetryRelease();

  // Install, update and reinstall.
  void Install(const std::string& key);
  void Reinstall(const std::string& key);
  void InstallSelected();
  void UpdateAll();
  // The busy line's "Cancel": asks the running install or update to stop at its next
  // point that leaves every Illustrator as it was. Once; the completion tells the rest.
  void CancelBatch();

  // Opening the plug-in's panel in a card's Illustrator.
  void Open(const std::string& key);

  // Removal from one Illustrator (after the user confirmed it) and of everything.
  void Remove(const std::string& key);
  void RemoveAllStart(bool everything);
  void RemoveAllPrimary();
  void RemoveAllSecondary();
  [[nodiscard]] const RemoveAllFlow* RemoveAll() const { return removeAll_.get(); }
  // The words of the remove confirmation for one card, translated; empty for a key that
  // names no card.
  struct RemoveQuestion {
    std::string instruction;
    std::string content;
  };
  [[nodiscard]] RemoveQuestion RemoveOneQuestion(const std::string& key) const;
  // The display names of the Illustrators that have the plug-in, in card order.
  [[nodiscard]] std::vector<std::string> NamesWithPlugin() const;

  // The banner's "Update": downloads, verifies and starts the newer Manager.
  void ManagerUpdate();
  [[nodiscard]] const ManagerOffer& Offer() const { return managerOffer_; }

  // The close-Illustrator prompt.
  void CloseAndContinue();
  void CancelClose();
  // Every second from the window's timer.
  void PollClose();

  // What the model knows now, for the command-line operations and their report.
  [[nodiscard]] const std::vector<IllustratorCard>& Cards() const { return cards_; }
  struct ReleaseState {
    bool fetched = false;  // some fetch has come back
    bool available = false;
    bool noAnswer = false;
    std::string message;  // why a release was refused, translated; empty otherwise
    std::string version;  // with `available`
  };
  [[nodiscard]] ReleaseState Release() const;
  // The result of the last install, update or removal on this card, from its completion
  // until the next operation on it starts; null when there is none.
  [[nodiscard]] const DownloadResult* ResultOf(const std::string& key) const;
  // Where the close-Illustrator prompt stands; Idle when there is none.
  [[nodiscard]] CloseState CloseStateNow() const;

  [[nodiscard]] ManagerPage Page() const { return page_; }
  // What the page shows, composed and translated now.
  [[nodiscard]] ManagerView View() const;
  // Runs a widget's action that belongs to the model (the window handles its own);
  // `key` names the card of a card's widget.
  void InvokeAction(int action, const std::string& key);

 private:
  // Opened without rebuilding the cards.
  void Open(ManagerOpening opening, const std::string& illustrator, bool hidden);
  struct CardNote {
    std::string text;
    bool error = false;
    NoticeTone tone = NoticeTone::Success;
    bool busy = false;  // something is still on its way
    std::optional<std::string> statusText;  // the status line it was written for
  };

  // ManagerStateRefresh.cpp
  void PruneCardNotes();
  void ClearStaleUpdateNote();
  void RecomputeSelection();
  void PublishUpdateNote();
  [[nodiscard]] CardState CardStateOf(const IllustratorCard& card) const;
  [[nodiscard]] CardView ViewOfCard(std::size_t index) const;
  void FillOperationNotices(ManagerView& view) const;
  void FillInfoLines(ManagerView& view) const;

  // ManagerStateRelease.cpp
  void ApplyRelease(ReleaseCheck check);
  void AcceptRelease(ReleaseCheck check);
  void FinishCheck();

  // ManagerStateInstall.cpp
  void StartInstall(const std::string& key, ChangeKind kind);
  void InstallOne(const std::string& key, bool update);
  void InstallBatch(const std::vector<std::string>& keys, bool update, bool setup);
  [[nodiscard]] bool ReleaseWithdrawn(const std::vector<std::string>& keys);
  void CompleteInstallOne(const std::string& key, bool update, InstallOutcome outcome);
  void CompleteInstallBatch(const std::vector<std::string>& keys, bool update, bool setup, InstallOutcome outcome);
  void ApplyWorkerRelease(const InstallOutcome& outcome);
  void SetFailureNote(const std::string& key, const DownloadResult& result);
  [[nodiscard]] InstallJob MakeInstallJob(const std::vector<IllustratorInstall>& installs,
                                          bool setUpFirst = false) const;
  [[nodiscard]] std::string ReinstallRefusal(const IllustratorCard& card, bool& refused) const;

  // ManagerStateOpen.cpp
  void SetPassingNote(const std::string& key, std::string text);

  // ManagerStateRemove.cpp
  void RemoveNow(const std::string& key);
  void CompleteRemoveNow(const std::string& key, const std::string& successText, const DownloadResult& result);
  void RemoveNext();
  void RemoveIllustratorStep(std::size_t step);
  void CompleteRemoveStep(std::size_t step, const DownloadResult& result);
  void RemoveManagerStep(std::size_t step);
  void FillRemoveAll(ManagerView& view) const;

  // ManagerStateSelfUpdate.cpp
  void ApplyManagerOffer();
  void CompleteManagerUpdate(const ManagerUpdateDownload& download);
  void FillManagerBanner(ManagerView& view) const;

  // ManagerStateClose.cpp
  void RequireIllustratorClosed(ChangeKind kind, std::vector<std::string> keys, std::function<void()> then);
  [[nodiscard]] std::vector<RunningIllustrator> RunningConcerned();
  void Step(CloseStep step);

  // Shared helpers (ManagerState.cpp)
  [[nodiscard]] const IllustratorCard* FindCard(const std::string& key) const;
  [[nodiscard]] bool OperationRuns() const;
  // MayStart for an operation about to start; a refusal while an operation runs tells
  // the user why instead of doing nothing.
  [[nodiscard]] bool Allowed(Action action, const std::string& key = {});
  void StartWork(Work work, std::set<std::string> keys);
  void EndWork();
  [[nodiscard]] const ReleaseManifest* CurrentRelease() const;
  // A result note: the error tone for a failure, the success tone otherwise.
  void SetNote(const std::string& key, std::string text, bool error);
  // A note that tells what is going on rather than how something ended.
  void SetInfoNote(const std::string& key, std::string text, bool busy);
  void Changed() const;

  const ManagerEnvironment& environment_;
  std::shared_ptr<ManagerPlatform> platform_;
  ManagerCallbacks callbacks_;
  LivenessToken liveness_;

  ManagerPage page_ = ManagerPage::Main;
  std::string openedFrom_;
  std::vector<IllustratorCard> cards_;

  // The release state.
  bool releaseAvailable_ = false;
  ReleaseManifest release_;
  std::string releaseMessage_;
  bool releaseNoAnswer_ = false;
  bool releaseReached_ = false;
  bool releaseFetched_ = false;  // some fetch has come back
  std::int64_t releaseTime_ = 0;
  std::int64_t checkTime_ = 0;
  std::string updateNote_;
  bool checking_ = false;
  int checkRound_ = 0;  // update checks started so far

  // The operation that changes plug-in folders now and the cards it works on; the
  // removal of everything names the card of its current step.
  Work work_ = Work::None;
  std::set<std::string> workingOn_;
  bool setupNeeded_ = false;
  std::set<std::string> selected_;
  bool selectionEdited_ = false;
  bool checkOnlyPending_ = false;
  bool neverShown_ = false;  // a hidden start whose window has not been shown yet

  std::unique_ptr<ClosePrompt> closePrompt_;
  std::vector<std::string> closeKeys_;
  std::function<void()> closeThen_;

  std::string notice_;
  bool anyUpdate_ = false;
  std::map<std::string, CardNote> cardNotes_;
  std::map<std::string, DownloadResult> results_;  // see ResultOf
  HeaderStatus headerStatus_;
  std::string findError_;  // the folder chooser's message, shown with the empty list
  std::set<std::string> reinstallKeys_;
  // The stop request of the install or update batch that runs now; null otherwise.
  std::shared_ptr<StopRequest> batchStop_;

  // The removal of everything: the flow exists from its start until the user
  // dismisses it; removingAll_ marks it while its steps run.
  std::unique_ptr<RemoveAllFlow> removeAll_;
  bool removingAll_ = false;

  // The Manager's own update.
  ManagerOffer managerOffer_;
  bool managerUpdating_ = false;
  std::string managerUpdateMessage_;
  std::string managerUpdateCode_;  // the code line
};

}  // namespace corvane
