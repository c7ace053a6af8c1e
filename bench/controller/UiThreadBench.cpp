// How long the UI thread is held at a time during a batch install: the model with its
// real Windows platform installs the plug-in into N stand-in Illustrators ("Install in
// all") against the local release service, while the UI thread runs the window's
// timers (the running-state watch every 2 seconds, the close prompt's poll every
// second) and composes the view after every change, as the window does. Printed: the
// longest single message of the batch, beside the cost of one RefreshIllustrators in
// the same run, which every completion must pay and so is the floor.
//
//   bench_ui_thread.exe [--installations N] [--runs N]
//
// tools/bench/ui-thread.sh starts the service and the desktop's processes first.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controller/ManagerPlatformWin.h"
#include "controller/ManagerState.h"
#include "support/TextConversionWin.h"
#include "tests/win/controller/MessageLoopUiThread.h"
#include "tests/win/controller/ScratchComputer.h"

namespace {

using namespace corvane;
using namespace corvane::testing;
using namespace std::chrono_literals;
using Clock = MessageLoopUiThread::Clock;

struct Options {
  int installations = 5;
  int runs = 3;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int index = 1; index + 1 < argc; index += 2) {
    const int value = std::atoi(argv[index + 1]);
    if (std::strcmp(argv[index], "--installations") == 0 && value > 0) options.installations = value;
    if (std::strcmp(argv[index], "--runs") == 0 && value > 0) options.runs = value;
  }
  return options;
}

std::wstring Fixture(const std::wstring& relative) {
  std::wstring path = Utf8ToWide(CORVANE_FIXTURES_DIR) + L"\\" + relative;
  for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
  return path;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct RunFigures {
  bool ok = false;
  double refreshMedian = 0;  // one RefreshIllustrators with the plug-in in every Illustrator
  double slowest = 0;        // the longest message of the batch
  UINT slowestKind = 0;
  double batch = 0;  // the whole batch, start to the last completion
};

bool EveryCardInstalled(const ManagerView& view, int expected) {
  int installed = 0;
  for (const CardView& card : view.installations) installed += card.state == CardState::Installed ? 1 : 0;
  return installed >= expected;
}

// Times `count` refreshes on the UI thread, one message each, between messages.
double RefreshCost(ManagerState& state, MessageLoopUiThread& loop, int count) {
  std::vector<double> costs;
  for (int index = 0; index < count; ++index) {
    const Clock::time_point start = Clock::now();
    state.RefreshIllustrators();
    static_cast<void>(state.View());
    costs.push_back(Milliseconds(Clock::now() - start));
    loop.PumpUntil([] { return false; }, 20ms);
  }
  return Median(costs);
}

RunFigures RunOnce(const Options& options) {
  RunFigures figures;
  ScratchComputer computer;
  MessageLoopUiThread loop;
  if (!computer.Isolated() || !loop.Ready()) {
    std::fprintf(stderr, "could not isolate the registry and the data folder\n");
    return figures;
  }
  for (int index = 0; index < options.installations; ++index) {
    const wchar_t* variant = index % 2 == 0 ? L"illustrator-2025\\Illustrator.exe" : L"illustrator-beta\\Illustrator.exe";
    if (computer.AddIllustrator(Fixture(variant), L"Illustrator " + std::to_wstring(index + 1)).empty()) {
      std::fprintf(stderr, "could not lay out the Illustrators\n");
      return figures;
    }
  }
  const ManagerEnvironment environment = computer.Environment();
  std::unique_ptr<ManagerState> state;
  ManagerCallbacks callbacks;
  callbacks.post = loop.Poster();
  callbacks.postDelayed = [&loop](unsigned milliseconds, std::function<void()> call) {
    loop.PostDelayed(milliseconds, std::move(call));
  };
  // The window lays the page out from the view after every change.
  callbacks.changed = [&state] {
    if (state) static_cast<void>(state->View());
  };
  callbacks.bringToFront = [] {};
  callbacks.closeWindow = [] {};
  state = std::make_unique<ManagerState>(environment, MakeWindowsPlatform(), std::move(callbacks));
  loop.Every(2000, [&state] { static_cast<void>(state->WatchIfDue()); });
  loop.Every(1000, [&state] { state->PollClose(); });

  state->StartUp(false);
  // This program is not the installed Manager, so it starts on the set-up page, which
  // has no bulk button: the plug-in's "update" opening shows the main page.
  state->Opened(ManagerOpening::Update, "", false);
  const bool ready = loop.PumpUntil(
      [&] { return !state->IsBusy() && !state->View().updateAllLabel.empty(); }, 60s);
  if (!ready) {
    std::fprintf(stderr, "no release came, or no \"Install in all\" was offered\n");
    return figures;
  }
  loop.ResetSlowest();
  const Clock::time_point start = Clock::now();
  state->UpdateAll();
  const bool done = loop.PumpUntil(
      [&] { return !state->IsBusy() && EveryCardInstalled(state->View(), options.installations); }, 300s);
  figures.batch = Milliseconds(Clock::now() - start);
  figures.slowest = Milliseconds(loop.Slowest());
  figures.slowestKind = loop.SlowestKind();
  if (!done) {
    std::fprintf(stderr, "the batch install did not finish\n");
    return figures;
  }
  figures.refreshMedian = RefreshCost(*state, loop, 7);
  state.reset();
  figures.ok = true;
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  std::printf("batch install into %d installations, %d runs\n", options.installations, options.runs);
  std::printf("%-4s %12s %14s %-18s %10s %10s\n", "run", "refresh ms", "slowest ms", "slowest message", "ratio",
              "batch ms");
  std::vector<double> ratios;
  for (int run = 1; run <= options.runs; ++run) {
    const RunFigures figures = RunOnce(options);
    if (!figures.ok) return 1;
    const double ratio = figures.refreshMedian > 0 ? figures.slowest / figures.refreshMedian : 0;
    ratios.push_back(ratio);
    const char* kind = figures.slowestKind == MessageLoopUiThread::kPostedCall ? "worker completion"
                       : figures.slowestKind == WM_TIMER                     ? "timer call"
                                                                              : "other";
    std::printf("%-4d %12.1f %14.1f %-18s %10.2f %10.0f\n", run, figures.refreshMedian, figures.slowest, kind, ratio,
                figures.batch);
  }
  std::printf("median ratio of the slowest message to one refresh: %.2f (aim: at most 1.50)\n", Median(ratios));
  return 0;
}
