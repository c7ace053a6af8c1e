// The cost of the install plan's bookkeeping. One update of a 4 MiB plug-in file, done
// as the Manager does it (find the copies, build the plan, write it as text, read it
// back and check it, run it, record the install) and, as the floor, the same folder
// creations, moves and copy done directly with Win32 calls. The two alternate, so
// both see the same disk and cache; medians of the rounds are printed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/PluginSearch.h"
#include "bench/common/BenchClockWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/InstallRecordsWin.h"
#include "installer/OwnPlan.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanText.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr int kRounds = 31;
constexpr std::size_t kPluginBytes = 4 * 1024 * 1024;

using bench::Median;
using bench::NowMs;

void PutBytes(const std::wstring& path, std::size_t size, char fill) {
  static_cast<void>(WriteFileAtomically(path, std::string(size, fill)));
}

// One Illustrator folder, a data folder and a work folder with the new plug-in file.
struct Site {
  explicit Site(const std::wstring& root)
      : illustrator(root + L"\\Adobe Illustrator 2025"),
        plugins(illustrator + L"\\Plug-ins"),
        data(root + L"\\Roaming\\Tovalin"),
        backup(data + L"\\Backup\\Adobe Illustrator 2025"),
        work(root + L"\\Tovalin-install-0123456789abcdef"),
        source(work + L"\\unpacked\\Tovalin.aip") {
    WinInstallFileSystem fs;
    static_cast<void>(fs.CreateFolders(WideToUtf8(plugins)));
    static_cast<void>(fs.CreateFolders(WideToUtf8(data + L"\\Backup")));
    static_cast<void>(fs.CreateFolders(WideToUtf8(work + L"\\unpacked")));
    PutBytes(plugins + L"\\Tovalin.aip", kPluginBytes, 'o');
    PutBytes(source, kPluginBytes, 'n');
  }
  std::wstring illustrator, plugins, data, backup, work, source;
};

struct PlanTimes {
  double build = 0, write = 0, parse = 0, run = 0, record = 0;
  double Total() const { return build + write + parse + run + record; }
};

PlanTimes UpdateThroughPlan(const Site& site) {
  PlanTimes times;
  double start = NowMs();
  IllustratorInstall install;
  install.productName = "Adobe Illustrator 2025";
  install.folder = site.illustrator;
  install.exePath = IllustratorProgramPath(install.folder);
  WinDiscoveryReads reads;
  const std::vector<std::wstring> files = FindPluginFiles(install, reads);
  const std::wstring target = PluginTargetFolder(install, files);
  std::vector<std::string> copies;
  for (const std::wstring& copy : PluginCopiesInTarget(files, target)) copies.push_back(WideToUtf8(copy));
  const InstallPlan plan =
      BuildInstallPlan(WideToUtf8(site.source), WideToUtf8(target), copies, WideToUtf8(site.backup));
  times.build = NowMs() - start;

  start = NowMs();
  const std::wstring planPath = site.work + L"\\plan.txt";
  DeleteFileW(planPath.c_str());
  static_cast<void>(WriteNewFile(planPath, WritePlanText(plan)));
  times.write = NowMs() - start;

  start = NowMs();
  std::string text;
  InstallPlan read;
  const bool accepted = ReadWholeFile(planPath, text) && ParsePlanText(text, read) && IsOwnPlan(read);
  times.parse = NowMs() - start;

  start = NowMs();
  WinInstallFileSystem fs;
  const PlanResult result = RunPlan(read, fs);
  times.run = NowMs() - start;
  if (!accepted || ExitCodeOf(result) != PlanExitCode::Done) std::printf("the plan did not complete\n");

  start = NowMs();
  InstallRecord record{install.productName, WideToUtf8(install.exePath), WideToUtf8(target + L"\\Tovalin.aip"),
                       "1.2.0", "0123abcd", 0};
  static_cast<void>(RecordInstallIn(WideToUtf8(site.data), record));
  times.record = NowMs() - start;
  return times;
}

// The same moves and copy of an update, directly.
double UpdateDirectly(const Site& site) {
  const double start = NowMs();
  const std::wstring incoming = site.backup + L".incoming";
  const std::wstring installed = site.plugins + L"\\Tovalin.aip";
  const std::wstring part = site.plugins + L"\\.Tovalin.aip.part";
  CreateDirectoryW(incoming.c_str(), nullptr);
  CreateDirectoryW((incoming + L"\\1").c_str(), nullptr);
  MoveFileExW(installed.c_str(), (incoming + L"\\1\\Tovalin.aip").c_str(), MOVEFILE_COPY_ALLOWED);
  CopyFileW(site.source.c_str(), part.c_str(), TRUE);
  MoveFileExW(part.c_str(), installed.c_str(), 0);
  static_cast<void>(RemoveTree(site.backup));
  MoveFileExW(incoming.c_str(), site.backup.c_str(), 0);
  return NowMs() - start;
}

std::wstring ScratchRoot() {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  return std::wstring(temporary, length) + L"tovalin-bench-" + std::to_wstring(GetCurrentProcessId());
}

}  // namespace
}  // namespace corvane

int main() {
  using namespace corvane;
  const std::wstring root = ScratchRoot();
  const Site planned(root + L"\\planned");
  const Site direct(root + L"\\direct");
  std::vector<PlanTimes> plans;
  std::vector<double> floors;
  for (int round = 0; round < kRounds + 1; ++round) {
    const PlanTimes times = UpdateThroughPlan(planned);
    const double floor = UpdateDirectly(direct);
    if (round == 0) continue;  // warms the caches
    plans.push_back(times);
    floors.push_back(floor);
  }
  static_cast<void>(RemoveTree(root));

  auto median = [&](double PlanTimes::*field) {
    std::vector<double> values;
    for (const PlanTimes& times : plans) values.push_back(times.*field);
    return Median(values);
  };
  std::vector<double> totals;
  for (const PlanTimes& times : plans) totals.push_back(times.Total());
  const double total = Median(totals);
  const double floor = Median(floors);
  const double bookkeeping = total - median(&PlanTimes::run);
  std::printf("One update of a %zu MiB plug-in file (median of %d rounds, ms)\n", kPluginBytes >> 20, kRounds);
  std::printf("  plan: build %.2f  write %.2f  parse %.2f  run %.2f  record %.2f  total %.2f\n",
              median(&PlanTimes::build), median(&PlanTimes::write), median(&PlanTimes::parse),
              median(&PlanTimes::run), median(&PlanTimes::record), total);
  std::printf("  floor (the same moves and copy directly)                                    %.2f\n", floor);
  // Ratios round by round, so that both sides of a ratio saw the same load.
  std::vector<double> ratios;
  std::vector<double> ratiosWithoutRecord;
  for (std::size_t round = 0; round < plans.size(); ++round) {
    ratios.push_back(plans[round].Total() / floors[round]);
    ratiosWithoutRecord.push_back((plans[round].Total() - plans[round].record) / floors[round]);
  }
  std::printf("  plan / floor %.2f (without the flushed record %.2f)   bookkeeping outside the run %.2f ms, "
              "run over floor %.2f ms\n",
              Median(ratios), Median(ratiosWithoutRecord), bookkeeping, median(&PlanTimes::run) - floor);
  return 0;
}
