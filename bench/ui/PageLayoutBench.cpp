// Lays out the main page with twelve cards with the DirectWrite measurer, and beside
// it, in the same run, makes exactly the measuring calls that layout made and nothing
// else: the floor no layout can go under. Prints the medians and their ratio.
//
//   bench_page_layout.exe [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/common/BenchClockWin.h"
#include "i18n/Translate.h"
#include "ui/PageLayout.h"
#include "ui/RendererWin.h"

namespace corvane {
namespace {

// Passes every call on to the renderer and writes it down, so the floor can replay them.
class RecordingMeasurer : public TextMeasurer {
 public:
  // One record covers both kinds of call, and `width` picks which one is replayed. `family`
  // matters only for width calls, since height calls store Text. `wrapWidth` matters only for
  // height calls, since width calls store 0.
  struct Call {
    bool width;
    std::string text;
    float size;
    bool bold;
    FontFamily family;
    float wrapWidth;
  };
  explicit RecordingMeasurer(Renderer& renderer) : renderer_(renderer) {}
  float MeasureTextWidth(std::string_view text, float size, bool bold, FontFamily family) override {
    // The text is copied into a std::string because the string_view could dangle once the layout's
    // own strings are gone.
    calls.push_back({true, std::string(text), size, bold, family, 0});
    return renderer_.MeasureTextWidth(text, size, bold, family);
  }
  float MeasureTextHeight(std::string_view text, float size, bool bold, float width) override {
    calls.push_back({false, std::string(text), size, bold, FontFamily::Text, width});
    return renderer_.MeasureTextHeight(text, size, bold, width);
  }
  // This list grows with every call and is never cleared. Only the warm-up layout goes through the
  // recorder, so it holds exactly one layout's calls.
  std::vector<Call> calls;

 private:
  Renderer& renderer_;
};

// The names count down from 2026 to 2015. Indexes 2, 5, 8 and 11 get " Beta". The first four cards
// are installed, with an Open button and more actions; the rest show Install.
ManagerView TwelveCards() {
  ManagerView view;
  for (int index = 0; index < 12; ++index) {
    CardView card;
    card.name = "Illustrator " + std::to_string(2026 - index) + (index % 3 == 2 ? " Beta" : "");
    const bool installed = index < 4;
    card.statusLines = {installed ? Translate("Tovalin {version} · up to date", {{"version", "1.0.3"}})
                                  : Translate("Tovalin is not installed")};
    card.buttonLabel = Translate(installed ? "Open" : "Install");
    card.buttonKind = installed ? CardButtonKind::Open : CardButtonKind::Install;
    card.buttonEnabled = true;
    card.hasMore = installed;
    card.canReinstall = installed;
    view.installations.push_back(card);
  }
  view.updateAllLabel = Translate("Install in all");
  view.managerVersion = "1.4.0";
  return view;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  using namespace corvane;
  // The run count is never below 3. A non-numeric argument makes atoi return 0, which becomes 3.
  // Without an argument there are 200 runs.
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 200;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    Renderer renderer;
    const ManagerView view = TwelveCards();
    RecordingMeasurer recorder(renderer);
    // The timed loop lays out through the renderer itself, so the cost of recording never appears
    // in the layout time.
    const Page first = LayoutPage({view, false, 0, 0}, recorder);  // warms the fonts and formats

    std::vector<double> layout;
    std::vector<double> floor;
    for (int run = 0; run < runs; ++run) {
      double start = bench::NowMs();
      const Page page = LayoutPage({view, false, 0, 0}, renderer);
      layout.push_back(bench::NowMs() - start);
      // Only widget counts are compared, not the widgets' positions or contents.
      if (first.widgets.empty() || page.widgets.size() != first.widgets.size()) {
        std::fprintf(stderr, "the layout is empty or changed between runs\n");
        return 1;
      }

      start = bench::NowMs();
      // Adding up every measured value and testing the sum afterwards keeps the replayed results
      // in use.
      float sum = 0;
      for (const RecordingMeasurer::Call& call : recorder.calls) {
        sum += call.width ? renderer.MeasureTextWidth(call.text, call.size, call.bold, call.family)
                          : renderer.MeasureTextHeight(call.text, call.size, call.bold, call.wrapWidth);
      }
      floor.push_back(bench::NowMs() - start);
      if (sum < 0) std::printf("impossible\n");
    }
    const double layoutMedian = bench::Median(layout);
    const double floorMedian = bench::Median(floor);
    std::printf("main page, 12 cards: %zu widgets, %zu measuring calls, %d runs\n", first.widgets.size(),
                recorder.calls.size(), runs);
    std::printf("layout median        %.3f ms\n", layoutMedian);
    std::printf("measuring alone      %.3f ms (the floor)\n", floorMedian);
    // A floor median of zero would mean dividing by zero, so the ratio prints as 0.00 instead.
    std::printf("ratio                %.2f (aim: at most 1.30)\n", floorMedian > 0 ? layoutMedian / floorMedian : 0.0);
  }
  CoUninitialize();
  return 0;
}
