// The cost of the install plan's bookkeeping. One update of a 4 MiB plug-in file, done
// as the Manager does it (find the copies, build the plan, write it as text, read it
// back and check it, run it, record the install) and, as the floor, the same folder
// creations, moves and copy done directly with Win32 calls, and the same record
// written and flushed to a new file that replaces the old one. The two alternate, so
// both see the same disk and cache; medians of the rounds are printed, with the run's
// time split by kind of file operation. The plan's copy writes and flushes the new file,
// so the floor's copy flushes it too. A second floor adds the two checks the plan's
// safety rests on, done directly: the SHA-256 of the file the update displaces (the
// undo puts back only those bytes) and the copy hashed chunk by chunk as it is written
// and compared with the digest the download step handed on.
//
//   bench_installer.exe [--runs N]     (N rounds, 31 by default)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/PluginSearch.h"
#include "bench/common/BenchClockWin.h"
#include "bench/installer/TimedInstallFileSystem.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/InstallRecords.h"
#include "installer/InstallRecordsWin.h"
#include "installer/OwnPlan.h"
#include "installer/PlanExchange.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanText.h"
#include "installer/VerifiedCopyWin.h"
#include "installer/WholeFilesWin.h"
#include "service/Encodings.h"
#include "service/Sha256Stream.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr int kDefaultRounds = 31;
constexpr std::size_t kPluginBytes = 4 * 1024 * 1024;
constexpr char kNewPluginFill = 'n';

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
        source(work + L"\\unpacked\\Tovalin.aip"),
        sourceSha256(Sha256Hex(std::string(kPluginBytes, kNewPluginFill))) {
    WinInstallFileSystem fs;
    static_cast<void>(fs.CreateFolders(WideToUtf8(plugins)));
    static_cast<void>(fs.CreateFolders(WideToUtf8(data + L"\\Backup")));
    static_cast<void>(fs.CreateFolders(WideToUtf8(work + L"\\unpacked")));
    PutBytes(plugins + L"\\Tovalin.aip", kPluginBytes, 'o');
    PutBytes(source, kPluginBytes, kNewPluginFill);
  }
  std::wstring illustrator, plugins, data, backup, work, source;
  // The new file's digest as the download step hands it on: read from the verified
  // archive in memory, never from the unpacked file.
  std::string sourceSha256;
};

struct PlanTimes {
  bool completed = false;  // every part of the update succeeded
  double build = 0, write = 0, parse = 0, run = 0, record = 0;
  bench::TimedInstallFileSystem::Split runSplit;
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
  InstallPlan plan = BuildInstallPlan(WideToUtf8(site.source), WideToUtf8(target), copies, WideToUtf8(site.backup));
  // As the Manager does: the plan carries the digest the download step handed on, and
  // its copy takes only a source with that digest.
  plan.sourceSha256 = site.sourceSha256;
  times.build = NowMs() - start;

  start = NowMs();
  const std::wstring planPath = site.work + L"\\plan.txt";
  DeleteFileW(planPath.c_str());
  const bool written = WriteNewFile(planPath, WritePlanText(plan));
  times.write = NowMs() - start;

  start = NowMs();
  std::string text;
  InstallPlan read;
  const bool accepted = written && ReadWholeFile(planPath, text) && ParsePlanText(text, read) && IsOwnPlan(read);
  times.parse = NowMs() - start;

  start = NowMs();
  WinInstallFileSystem verifying(read.sourceSha256);
  bench::TimedInstallFileSystem fs(verifying, times.runSplit);
  const bool ran = accepted && ExitCodeOf(RunPlan(read, fs)) == PlanExitCode::Done;
  times.run = NowMs() - start;

  start = NowMs();
  InstallRecord record{install.productName, WideToUtf8(install.exePath), WideToUtf8(target + L"\\Tovalin.aip"),
                       "1.2.0", "0123abcd", 0};
  const bool recorded = RecordInstallIn(WideToUtf8(site.data), record);
  times.record = NowMs() - start;
  times.completed = ran && recorded;
  return times;
}

// The record as the plan writes it: a new file, written and flushed, renamed over the old one.
bool WriteRecordDirectly(const std::wstring& path, const std::string& bytes) {
  const std::wstring fresh = path + L".new";
  HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool flushed = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size() && FlushFileBuffers(file);
  CloseHandle(file);
  return flushed && MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// The copy as the plan's copy leaves it: written, and flushed to the disk before the
// rename puts it in place.
bool CopyAndFlush(const std::wstring& from, const std::wstring& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), TRUE)) return false;
  HANDLE file = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool flushed = FlushFileBuffers(file) != FALSE;
  CloseHandle(file);
  return flushed;
}

constexpr DWORD kChunk = 256 * 1024;

// The SHA-256 of a file read in chunks through one buffer, as 64 hex digits; empty when
// it can't be read.
std::string DigestDirectly(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<std::uint8_t> chunk(kChunk);
  Sha256Stream stream;
  DWORD read = 0;
  bool readAll = true;
  while ((readAll = ReadFile(file, chunk.data(), kChunk, &read, nullptr) != FALSE) && read > 0) {
    stream.Add(std::span<const std::uint8_t>(chunk.data(), read));
  }
  CloseHandle(file);
  const std::optional<Sha256Digest> digest = stream.Finish();
  return readAll && digest ? HexLower(*digest) : std::string();
}

// A copy hashed chunk by chunk from the buffer it is written from, kept and flushed only
// when its digest is the expected one.
bool CopyHashingAndFlush(const std::wstring& from, const std::wstring& to, const std::string& sha256) {
  HANDLE source = CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (source == INVALID_HANDLE_VALUE) return false;
  HANDLE target = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (target == INVALID_HANDLE_VALUE) {
    CloseHandle(source);
    return false;
  }
  std::vector<std::uint8_t> chunk(kChunk);
  Sha256Stream stream;
  DWORD read = 0;
  DWORD written = 0;
  bool copied = true;
  while ((copied = ReadFile(source, chunk.data(), kChunk, &read, nullptr) != FALSE) && read > 0) {
    copied = WriteFile(target, chunk.data(), read, &written, nullptr) && written == read;
    if (!copied) break;
    stream.Add(std::span<const std::uint8_t>(chunk.data(), read));
  }
  const std::optional<Sha256Digest> digest = stream.Finish();
  copied = copied && digest && HexLower(*digest) == sha256 && FlushFileBuffers(target);
  CloseHandle(target);
  CloseHandle(source);
  return copied;
}

struct FloorTimes {
  bool completed = false;
  double files = 0, copy = 0, record = 0;
  double Total() const { return files + record; }
};

enum class Checks { None, ThePlans };

// The same moves and copy of an update, and the same record write, directly; with the
// plan's checks, the displaced file's digest is read before it moves and the copy is
// hashed as it is written.
FloorTimes UpdateDirectly(const Site& site, const std::string& recordBytes, Checks checks) {
  FloorTimes times;
  double start = NowMs();
  const std::wstring incoming = site.backup + L".incoming";
  const std::wstring installed = site.plugins + L"\\Tovalin.aip";
  const std::wstring part = site.plugins + L"\\.Tovalin.aip.part";
  // Written through, as the plan's moves are.
  constexpr DWORD kMove = MOVEFILE_WRITE_THROUGH;
  bool done = CreateDirectoryW(incoming.c_str(), nullptr) && CreateDirectoryW((incoming + L"\\1").c_str(), nullptr) &&
              (checks == Checks::None || !DigestDirectly(installed).empty()) &&
              MoveFileExW(installed.c_str(), (incoming + L"\\1\\Tovalin.aip").c_str(), kMove);
  const double copyStart = NowMs();
  done = done && (checks == Checks::None ? CopyAndFlush(site.source, part)
                                         : CopyHashingAndFlush(site.source, part, site.sourceSha256));
  times.copy = NowMs() - copyStart;
  done = done && MoveFileExW(part.c_str(), installed.c_str(), kMove) && RemoveTree(site.backup) &&
         MoveFileExW(incoming.c_str(), site.backup.c_str(), kMove);
  times.files = NowMs() - start;
  start = NowMs();
  const bool recorded = WriteRecordDirectly(site.data + L"\\" + std::wstring(kInstallRecordsFileName), recordBytes);
  times.record = NowMs() - start;
  times.completed = done && recorded;
  return times;
}

// The plan's run by kind of file operation, largest first: the median over the rounds
// of each kind's time in one round.
void PrintRunSplit(const std::vector<PlanTimes>& plans) {
  std::map<std::string, std::vector<double>> byKind;
  for (const PlanTimes& times : plans) {
    for (const auto& [kind, ms] : times.runSplit) byKind[kind];
  }
  std::vector<std::pair<double, std::string>> medians;
  for (auto& [kind, values] : byKind) {
    for (const PlanTimes& times : plans) {
      const auto found = times.runSplit.find(kind);
      values.push_back(found == times.runSplit.end() ? 0.0 : found->second);
    }
    medians.emplace_back(Median(values), kind);
  }
  std::sort(medians.rbegin(), medians.rend());
  std::printf("  the plan's run by file operation:");
  for (const auto& [ms, kind] : medians) std::printf("  %s %.2f", kind.c_str(), ms);
  std::printf("\n");
}

std::wstring ScratchRoot() {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  return std::wstring(temporary, length) + L"tovalin-bench-" + std::to_wstring(GetCurrentProcessId());
}

int RoundsFrom(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0) return std::max(1, std::atoi(argv[i + 1]));
  }
  return kDefaultRounds;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  using namespace corvane;
  const int rounds = RoundsFrom(argc, argv);
  const std::wstring root = ScratchRoot();
  const Site planned(root + L"\\planned");
  const Site direct(root + L"\\direct");
  const Site checked(root + L"\\checked");
  std::vector<PlanTimes> plans;
  std::vector<FloorTimes> floors;
  std::vector<FloorTimes> checkedFloors;
  for (int round = 0; round < rounds + 1; ++round) {
    const PlanTimes times = UpdateThroughPlan(planned);
    std::string recordBytes;  // the floor writes the very bytes the plan recorded
    const bool recordRead = ReadWholeFile(planned.data + L"\\" + std::wstring(kInstallRecordsFileName), recordBytes);
    const FloorTimes floor = UpdateDirectly(direct, recordBytes, Checks::None);
    const FloorTimes checkedFloor = UpdateDirectly(checked, recordBytes, Checks::ThePlans);
    // Figures of work that failed would mean nothing.
    if (!times.completed || !recordRead || !floor.completed || !checkedFloor.completed) {
      const char* failed = !times.completed ? "plan"
                           : !recordRead      ? "reading of the plan's record"
                           : !floor.completed ? "floor"
                                              : "floor with the plan's checks";
      std::fprintf(stderr, "round %d: the %s did not complete\n", round, failed);
      static_cast<void>(RemoveTree(root));
      return 1;
    }
    if (round == 0) continue;  // warms the caches
    plans.push_back(times);
    floors.push_back(floor);
    checkedFloors.push_back(checkedFloor);
  }
  static_cast<void>(RemoveTree(root));

  auto median = [&](double PlanTimes::*field) {
    std::vector<double> values;
    for (const PlanTimes& times : plans) values.push_back(times.*field);
    return Median(values);
  };
  auto floorMedian = [&](double FloorTimes::*field, const std::vector<FloorTimes>& of) {
    std::vector<double> values;
    for (const FloorTimes& times : of) values.push_back(times.*field);
    return Median(values);
  };
  std::vector<double> totals;
  for (const PlanTimes& times : plans) totals.push_back(times.Total());
  auto totalMedian = [](const std::vector<FloorTimes>& of) {
    std::vector<double> values;
    for (const FloorTimes& times : of) values.push_back(times.Total());
    return Median(values);
  };
  const double total = Median(totals);
  const double floor = totalMedian(floors);
  // Build, write and parse of one round together, so that the figure is one round's.
  std::vector<double> outsideRun;
  for (const PlanTimes& times : plans) outsideRun.push_back(times.build + times.write + times.parse);
  const double bookkeeping = Median(outsideRun);
  std::printf("One update of a %zu MiB plug-in file (median of %d rounds, ms)\n", kPluginBytes >> 20, rounds);
  std::printf("  plan: build %.2f  write %.2f  parse %.2f  run %.2f  record %.2f  total %.2f\n",
              median(&PlanTimes::build), median(&PlanTimes::write), median(&PlanTimes::parse),
              median(&PlanTimes::run), median(&PlanTimes::record), total);
  std::printf("  floor: the same moves and flushed copy directly %.2f (the copy %.2f)  the flushed record %.2f  "
              "total %.2f\n",
              floorMedian(&FloorTimes::files, floors), floorMedian(&FloorTimes::copy, floors),
              floorMedian(&FloorTimes::record, floors), floor);
  std::printf("  floor with the plan's checks (the displaced file's digest, the copy hashed as written) %.2f "
              "(the copy %.2f)  total %.2f\n",
              floorMedian(&FloorTimes::files, checkedFloors), floorMedian(&FloorTimes::copy, checkedFloors),
              totalMedian(checkedFloors));
  PrintRunSplit(plans);
  // Ratios round by round, so that both sides of a ratio saw the same load.
  std::vector<double> ratios;
  std::vector<double> ratiosWithoutRecord;
  std::vector<double> checkedRatios;
  for (std::size_t round = 0; round < plans.size(); ++round) {
    ratios.push_back(plans[round].Total() / floors[round].Total());
    ratiosWithoutRecord.push_back((plans[round].Total() - plans[round].record) / floors[round].files);
    checkedRatios.push_back(plans[round].Total() / checkedFloors[round].Total());
  }
  std::printf("  plan / floor %.2f (aim: at most 1.30; both without the record %.2f)   bookkeeping outside the "
              "run and record %.2f ms, run over the floor's file work %.2f ms\n",
              Median(ratios), Median(ratiosWithoutRecord), bookkeeping,
              median(&PlanTimes::run) - floorMedian(&FloorTimes::files, floors));
  std::printf("  plan / floor with the plan's checks %.2f\n", Median(checkedRatios));
  return 0;
}
