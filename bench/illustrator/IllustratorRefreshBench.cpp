// The cost of one model refresh's Illustrator discovery on this computer (run it in a
// prefix laid out by tools/bench/illustrator-refresh.sh), beside the floor: the system
// reads that one refresh cannot avoid, each done once with the bare Win32 calls, in
// the same run. A cold refresh knows nothing yet; a warm one follows another in the same
// process and answers the unchanged files' version resources and preferences from what
// that one read (FileKnowledge). Also the same work done the naive way (each search on
// its own, one process snapshot per installation), and a check that no read repeats.
//
//   bench_illustrator_refresh.exe [--runs N]     (medians of N runs, 15 by default)
#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "illustrator/CachedReads.h"
#include "illustrator/Discovery.h"
#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/FileIdentityWin.h"
#include "illustrator/IllustratorsWin.h"
#include "illustrator/ProcessSnapshotWin.h"
#include "illustrator/RememberedFileReads.h"
#include "illustrator/VersionFunctionsWin.h"
#include "support/NormalizePath.h"
#include "support/SettingsStoreWin.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

// Measures one call of `work` on the steady clock and gives its wall time in milliseconds as a
// double.
double MillisecondsOf(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the values by copy, so the caller's order is kept. For an even count it returns the upper
// of the two middle values: {1, 2, 3, 4} gives index 2, that is 3. An empty list gives 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Calls `work` `runs` times, one after another, and returns the median time. A `runs` of 0 or less
// leaves the list empty, so the result is 0.
double MedianOf(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) times.push_back(MillisecondsOf(work));
  return Median(times);
}

// Passes every read on and notes which distinct reads a refresh made, and how often
// each reached the system.
class RecordingReads final : public DiscoveryReads {
 public:
  // Keeps only a reference, so `system` must outlive this object.
  explicit RecordingReads(DiscoveryReads& system) : system_(system) {}

  // Keyed by the kind of read, a space and the path, for example "list " plus the folder. The
  // value is how many times that read reached the system. Report counts the keys above 1 to show
  // repeated reads.
  std::map<std::wstring, int> counts;
  // The distinct paths of each kind of read. MeasureFloor repeats each one exactly once with bare
  // calls.
  std::set<std::wstring> listings, kinds, versions, preferences;
  // Set when the refresh asked one of the four questions that take no path, so that the floor
  // times only the questions a refresh really asked.
  bool userFolders = false, programFiles = false, uninstall = false, roaming = false;

  // The questions that take no path are noted with an empty path, so every call of one of them
  // adds to the same key.
  std::vector<std::wstring> UserFolders() override {
    Note(L"settings", L"");
    userFolders = true;
    return system_.UserFolders();
  }
  std::wstring ProgramFilesFolder() override {
    Note(L"program files", L"");
    programFiles = true;
    return system_.ProgramFilesFolder();
  }
  std::vector<std::wstring> UninstallLocations() override {
    Note(L"uninstall", L"");
    uninstall = true;
    return system_.UninstallLocations();
  }
  std::wstring RoamingFolder() override {
    Note(L"roaming", L"");
    roaming = true;
    return system_.RoamingFolder();
  }
  std::vector<FolderEntry> ListFolder(const std::wstring& folder) override {
    Note(L"list", folder);
    listings.insert(folder);
    return system_.ListFolder(folder);
  }
  PathKind KindOf(const std::wstring& path) override {
    Note(L"kind", path);
    kinds.insert(path);
    return system_.KindOf(path);
  }
  bool ReadVersionInfo(const std::wstring& path, VersionInfo& info) override {
    Note(L"version", path);
    versions.insert(path);
    return system_.ReadVersionInfo(path, info);
  }
  bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) override {
    Note(L"preferences", path);
    preferences.insert(path);
    return system_.ReadPreferencesFile(path, bytes);
  }
  // Passed on without a note, so it never appears in `counts` or in the floor.
  std::wstring FromAnsiCodePage(const std::string& bytes) override { return system_.FromAnsiCodePage(bytes); }

 private:
  // `operator[]` inserts a zero count for a new key before the increment, so a first read is
  // counted as 1.
  void Note(const wchar_t* kind, const std::wstring& path) { ++counts[std::wstring(kind) + L" " + path]; }

  DiscoveryReads& system_;
};

// The floor, part by part: each recorded read done once with the bare calls.
struct Floor {
  // Timed and printed beside `processWalk` as an alternative way to read the process list; Total
  // leaves it out, so it does not count twice.
  double processQuery = 0;  // the process list as a refresh now reads it; not in the total
  double processWalk = 0, processOpens = 0, registry = 0, knownFolders = 0, listings = 0, kinds = 0, versions = 0,
         preferences = 0;
  // The floor of one refresh: the sum of every part except `processQuery`.
  double Total() const {
    return processWalk + processOpens + registry + knownFolders + listings + kinds + versions + preferences;
  }
};

// The empty loop body still steps through every entry, so the time covers the whole enumeration.
// If the snapshot fails, only the failed call is timed.
void WalkProcesses() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
  }
  CloseHandle(snapshot);
}

// Uses the same 1040-unit buffer that RecordOneRefresh passes to ProcessImagePath, and throws the
// path away. A process that cannot be opened costs only the failed open.
void OpenAndAsk(std::uint32_t processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) return;
  wchar_t path[1040];
  DWORD units = 1040;
  QueryFullProcessImageNameW(process, 0, path, &units);
  CloseHandle(process);
}

// Reads the value twice, as a size query and then a read, with 4 bytes of slack in the buffer. If
// the value is missing, the size stays 0 and both calls fail, but their cost is still timed.
void ReadSettingsList() {
  DWORD size = 0;
  RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kIllustratorFoldersValue, RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &size);
  std::vector<BYTE> buffer(size + 4);
  DWORD bytes = static_cast<DWORD>(buffer.size());
  RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kIllustratorFoldersValue, RRF_RT_REG_MULTI_SZ, nullptr, buffer.data(),
               &bytes);
}

// Enumerates the subkeys of the Uninstall key in one registry view. InstallLocation is read only
// where DisplayName contains "Illustrator".
void ReadUninstallView(REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0, KEY_READ | view,
                    &key) != ERROR_SUCCESS) {
    return;
  }
  // Ends at the first failed enumeration. That covers the end of the list, and also a subkey name
  // longer than the 256-unit buffer.
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    DWORD units = 256;
    if (RegEnumKeyExW(key, index, name, &units, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    wchar_t text[1024];
    DWORD bytes = sizeof(text);
    if (RegGetValueW(key, name, L"DisplayName", RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, text, &bytes) == ERROR_SUCCESS &&
        std::wcsstr(text, L"Illustrator") != nullptr) {
      // RegGetValueW overwrites `bytes` with the size it stored, so it is reset to the buffer size
      // before the second read.
      bytes = sizeof(text);
      RegGetValueW(key, name, L"InstallLocation", RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, text, &bytes);
    }
  }
  RegCloseKey(key);
}

// Frees the returned path even when the call fails; CoTaskMemFree accepts a null pointer.
void KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  SHGetKnownFolderPath(id, 0, nullptr, &path);
  CoTaskMemFree(path);
}

// Lists every entry of the folder, using the basic information level and large fetches.
void ListRaw(const std::wstring& folder) {
  WIN32_FIND_DATAW data{};
  HANDLE find = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                 FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) return;
  while (FindNextFileW(find, &data)) {
  }
  FindClose(find);
}

// One attribute query per path; the result is not used.
void KindRaw(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
}

// Reads the whole version resource, then makes three lookups: the fixed root block, the
// translation table and ProductName in one fixed language block. A file with no resource stops
// after the size query.
void VersionRaw(const std::wstring& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return;
  std::vector<BYTE> resource(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, resource.data())) return;
  void* value = nullptr;
  UINT length = 0;
  VerQueryValueW(resource.data(), L"\\", &value, &length);
  VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &value, &length);
  VerQueryValueW(resource.data(), L"\\StringFileInfo\\040904b0\\ProductName", &value, &length);
}

// Opens the file with full sharing, so another process may hold it open for writing. The file is
// then read into a buffer of its size with one ReadFile.
void PreferencesRaw(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
}

// Each part is timed as one block over the distinct reads that the recorded refresh made, each
// done once. The result is therefore the cost with no repeated read.
Floor MeasureFloor(const RecordingReads& recorded, const std::vector<std::uint32_t>& opened) {
  Floor floor;
  floor.processWalk = MillisecondsOf(WalkProcesses);
  floor.processQuery = MillisecondsOf([] { static_cast<void>(ReadProcessList()); });
  floor.processOpens = MillisecondsOf([&] {
    for (const std::uint32_t id : opened) OpenAndAsk(id);
  });
  // A single recorded uninstall question is replayed as reads of both the 64-bit and the 32-bit
  // registry views.
  floor.registry = MillisecondsOf([&] {
    if (recorded.userFolders) ReadSettingsList();
    if (recorded.uninstall) {
      ReadUninstallView(KEY_WOW64_64KEY);
      ReadUninstallView(KEY_WOW64_32KEY);
    }
  });
  floor.knownFolders = MillisecondsOf([&] {
    if (recorded.programFiles) KnownFolder(FOLDERID_ProgramFiles);
    if (recorded.roaming) KnownFolder(FOLDERID_RoamingAppData);
  });
  floor.listings = MillisecondsOf([&] {
    for (const std::wstring& folder : recorded.listings) ListRaw(folder);
  });
  floor.kinds = MillisecondsOf([&] {
    for (const std::wstring& path : recorded.kinds) KindRaw(path);
  });
  floor.versions = MillisecondsOf([&] {
    for (const std::wstring& path : recorded.versions) VersionRaw(path);
  });
  floor.preferences = MillisecondsOf([&] {
    for (const std::wstring& path : recorded.preferences) PreferencesRaw(path);
  });
  return floor;
}

// The reading of the searches where every card asks every question on its own.
void NaiveRefresh() {
  // FindIllustrators and every per-installation question are called with no shared reads.
  // RunningProcessId is called once for each installation found.
  for (const IllustratorInstall& install : FindIllustrators()) {
    const std::vector<std::wstring> files = FindPluginFiles(install);
    static_cast<void>(PluginTargetFolder(install));
    static_cast<void>(PluginCopiesInTarget(install));
    static_cast<void>(PluginCopiesElsewhere(install));
    if (!files.empty()) {
      static_cast<void>(IsOwnPluginFile(files.front()));
      static_cast<void>(PluginFileVersion(files.front()));
    }
    static_cast<void>(RunningProcessId(install.exePath));
  }
}

// The first "--runs" followed by a value wins. A value of 0, a negative value or text that atoi
// reads as 0 becomes 1. A "--runs" with nothing after it is ignored, and the count falls back to
// 15.
int RunsFrom(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0) return std::max(1, std::atoi(argv[i + 1]));
  }
  return 15;
}

// What one refresh read and which processes it opened, and what it found.
struct RecordedRefresh {
  // `recorded` is bound to `system`. This works only because `system` is declared first and is
  // built first; swapping the two fields would bind to an unbuilt object.
  RecordedRefresh() : recorded(system) {}
  WinDiscoveryReads system;
  RecordingReads recorded;
  // The process ids that ProcessSnapshot asked to open, in the order asked. MeasureFloor opens
  // each one again.
  std::vector<std::uint32_t> opened;
  std::size_t processCount = 0;
  std::size_t installations = 0;
  // The number of installations found with a nonzero process id.
  int running = 0;
};

void RecordOneRefresh(RecordedRefresh& refresh) {
  // CachedReads sits above the recorder, so the recorder sees only the reads that get past the
  // cache, that is, what reaches the system.
  CachedReads reads(refresh.recorded);
  // The open callback notes each id before it asks for the image path.
  ProcessSnapshot snapshot(ReadProcessList(), [&](std::uint32_t id) {
    refresh.opened.push_back(id);
    return ProcessImagePath(id, 1040);
  });
  refresh.processCount = snapshot.ProcessCount();
  const std::vector<DiscoveredIllustrator> found = DiscoverIllustrators(reads, snapshot);
  refresh.installations = found.size();
  for (const DiscoveredIllustrator& one : found) refresh.running += one.processId != 0 ? 1 : 0;
}

// Sizes come from the one recorded refresh. Times are the median of each part over all rounds,
// taken separately, so the parts need not add up to the median total.
void PrintFloor(const RecordedRefresh& refresh, const std::vector<Floor>& floors) {
  // Takes a pointer to a Floor member, so one lambda serves every part.
  const auto median = [&](double Floor::*part) {
    std::vector<double> values;
    for (const Floor& floor : floors) values.push_back(floor.*part);
    return Median(values);
  };
  const RecordingReads& recorded = refresh.recorded;
  std::printf("    process list walk (1), toolhelp snapshot       %8.2f ms\n", median(&Floor::processWalk));
  std::printf("      the same list in one system query           %8.2f ms (what a refresh now asks)\n",
              median(&Floor::processQuery));
  std::printf("    process opens (%zu)                             %8.2f ms\n", refresh.opened.size(),
              median(&Floor::processOpens));
  std::printf("    registry: settings list, uninstall lists       %8.2f ms\n", median(&Floor::registry));
  std::printf("    known folders                                  %8.2f ms\n", median(&Floor::knownFolders));
  std::printf("    folder listings (%zu)                           %8.2f ms\n", recorded.listings.size(),
              median(&Floor::listings));
  std::printf("    attribute reads (%zu)                           %8.2f ms\n", recorded.kinds.size(), median(&Floor::kinds));
  std::printf("    version resources (%zu)                         %8.2f ms\n", recorded.versions.size(),
              median(&Floor::versions));
  std::printf("    preferences files (%zu)                         %8.2f ms\n", recorded.preferences.size(),
              median(&Floor::preferences));
}

// Where a warm refresh spends its time: each kind of system read it makes, timed
// where the refresh asks for it; the rest is the refresh's own work.
struct WarmSplit {
  // `other` collects the registry and known-folder questions. The version and preference reads
  // share `fileReads`.
  double processList = 0, processOpens = 0, identities = 0, listings = 0, kinds = 0, fileReads = 0, other = 0;
  // PrintWarmSplit subtracts this sum from a run's total time to get the refresh's own work.
  double Reads() const { return processList + processOpens + identities + listings + kinds + fileReads + other; }
};

// What `read` answers, with its time added to `total`.
template <typename Read>
auto Timed(double& total, Read read) {
  const Clock::time_point start = Clock::now();
  auto answer = read();
  total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return answer;
}

// Passes every read on and adds its time to a WarmSplit.
class TimedReads final : public DiscoveryReads {
 public:
  TimedReads(DiscoveryReads& system, WarmSplit& split) : system_(system), split_(split) {}
  // All four questions that take no path are charged to `other`.
  std::vector<std::wstring> UserFolders() override { return Timed(split_.other, [&] { return system_.UserFolders(); }); }
  std::wstring ProgramFilesFolder() override {
    return Timed(split_.other, [&] { return system_.ProgramFilesFolder(); });
  }
  std::vector<std::wstring> UninstallLocations() override {
    return Timed(split_.other, [&] { return system_.UninstallLocations(); });
  }
  std::wstring RoamingFolder() override { return Timed(split_.other, [&] { return system_.RoamingFolder(); }); }
  std::vector<FolderEntry> ListFolder(const std::wstring& folder) override {
    return Timed(split_.listings, [&] { return system_.ListFolder(folder); });
  }
  PathKind KindOf(const std::wstring& path) override {
    return Timed(split_.kinds, [&] { return system_.KindOf(path); });
  }
  bool ReadVersionInfo(const std::wstring& path, VersionInfo& info) override {
    // RememberedFileReads wraps this object, so only the version and preference reads it passes
    // down are timed here.
    return Timed(split_.fileReads, [&] { return system_.ReadVersionInfo(path, info); });
  }
  bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) override {
    return Timed(split_.fileReads, [&] { return system_.ReadPreferencesFile(path, bytes); });
  }
  std::wstring FromAnsiCodePage(const std::string& bytes) override { return system_.FromAnsiCodePage(bytes); }

 private:
  DiscoveryReads& system_;
  WarmSplit& split_;
};

// One warm refresh built as DiscoverIllustrators builds it, with every system read timed.
WarmSplit TimedWarmRefresh(FileKnowledge& knowledge, double& total) {
  // The clock starts before the readers and wrappers are built, so their construction counts
  // toward the refresh's own work.
  WarmSplit split;
  const Clock::time_point start = Clock::now();
  WinDiscoveryReads system;
  TimedReads timed(system, split);
  // `knowledge` is the one shared with the warm runs in Report, so this refresh is warm. File
  // identities are timed apart from the reads they decide on.
  RememberedFileReads remembered(
      timed,
      [&](const std::wstring& path, FileIdentity& identity) {
        return Timed(split.identities, [&] { return ReadFileIdentity(path, identity); });
      },
      knowledge);
  CachedReads reads(remembered);
  // The process list is timed as one read, and each open through the snapshot's callback is timed
  // separately.
  ProcessSnapshot processes(Timed(split.processList, [] { return ReadProcessList(); }),
                            [&](std::uint32_t id) {
                              return Timed(split.processOpens, [&] { return ProcessImagePath(id, 1040); });
                            });
  // The result is discarded; only the times matter here.
  static_cast<void>(DiscoverIllustrators(reads, processes));
  total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return split;
}

void PrintWarmSplit(const std::vector<WarmSplit>& splits, const std::vector<double>& totals) {
  std::vector<double> own;
  // The own work is found run by run, as that run's total minus its timed reads, and the median is
  // taken afterwards. It is not the difference of two medians. `totals` must be as long as
  // `splits`.
  for (std::size_t run = 0; run < splits.size(); ++run) own.push_back(totals[run] - splits[run].Reads());
  const auto median = [&](double WarmSplit::*part) {
    std::vector<double> values;
    for (const WarmSplit& split : splits) values.push_back(split.*part);
    return Median(values);
  };
  std::printf("  warm refresh, timed read by read                  %8.2f ms\n", Median(totals));
  std::printf("    process list walk                              %8.2f ms\n", median(&WarmSplit::processList));
  std::printf("    process opens                                  %8.2f ms\n", median(&WarmSplit::processOpens));
  std::printf("    file identities                                %8.2f ms\n", median(&WarmSplit::identities));
  std::printf("    folder listings                                %8.2f ms\n", median(&WarmSplit::listings));
  std::printf("    attribute reads                                %8.2f ms\n", median(&WarmSplit::kinds));
  std::printf("    version resources and preferences read again   %8.2f ms\n", median(&WarmSplit::fileReads));
  std::printf("    registry and known folders                     %8.2f ms\n", median(&WarmSplit::other));
  std::printf("    the refresh's own work                         %8.2f ms\n", Median(own));
}

// A refresh that knows nothing of earlier ones.
std::vector<DiscoveredIllustrator> ColdRefresh() {
  // A fresh FileKnowledge for each call, so nothing from an earlier refresh is answered from
  // memory.
  FileKnowledge nothingKnown;
  return DiscoverIllustrators(nothingKnown);
}

int Report(int runs) {
  // This first refresh is not timed. It brings the files and registry into the system's caches
  // before anything is measured.
  static_cast<void>(ColdRefresh());  // warm the system's caches
  RecordedRefresh refresh;
  RecordOneRefresh(refresh);
  // With no installation found, every ratio below would compare empty work, so the report stops
  // with exit code 1.
  if (refresh.installations == 0) {
    std::fprintf(stderr, "the refresh found no installation: is the prefix laid out?\n");
    return 1;
  }
  FileKnowledge knowledge;
  // The first call fills `knowledge` as a cold refresh; the second answers from it as a warm one.
  // Both counts must match the recorded refresh, or the timings would compare different work.
  const std::size_t coldFound = DiscoverIllustrators(knowledge).size();
  if (DiscoverIllustrators(knowledge).size() != coldFound || coldFound != refresh.installations) {
    std::fprintf(stderr, "a warm refresh found other installations than a cold one\n");
    return 1;
  }
  int repeated = 0;
  // Counts the distinct reads that reached the system more than once during the recorded refresh.
  for (const auto& [read, count] : refresh.recorded.counts) repeated += count > 1 ? 1 : 0;

  // Each round measures every side once, one after the other, so that all of them
  // meet the same machine (Wine's processes still settling, other work) in turn.
  std::vector<double> colds, warms, totals, timedTotals;
  std::vector<Floor> floors;
  std::vector<WarmSplit> splits;
  for (int run = 0; run < runs; ++run) {
    colds.push_back(MillisecondsOf([] { static_cast<void>(ColdRefresh()); }));
    warms.push_back(MillisecondsOf([&] { static_cast<void>(DiscoverIllustrators(knowledge)); }));
    // The floor replays the same recorded reads in every round, and only its timing changes.
    floors.push_back(MeasureFloor(refresh.recorded, refresh.opened));
    totals.push_back(floors.back().Total());
    double timedTotal = 0;
    splits.push_back(TimedWarmRefresh(knowledge, timedTotal));
    timedTotals.push_back(timedTotal);
  }
  const double cold = Median(colds);
  const double warm = Median(warms);
  const double floor = Median(totals);
  // Run fewer times, a third of `runs` and at least 1. For example, the default 15 runs give 5.
  const double naive = MedianOf(std::max(1, runs / 3), NaiveRefresh);

  std::printf("Illustrator refresh under Wine: %zu installations (%d running), %zu processes; medians of %d runs\n",
              refresh.installations, refresh.running, refresh.processCount, runs);
  std::printf("  floor: a cold refresh's system reads, bare calls %8.2f ms\n", floor);
  // A floor of 0 prints a ratio of 0 rather than dividing by zero.
  std::printf("  cold refresh (nothing known yet)                 %8.2f ms   cold / floor %.2f\n", cold,
              floor > 0 ? cold / floor : 0.0);
  std::printf("  warm refresh (files unchanged since the last)    %8.2f ms   warm / floor %.2f (aim: at most 0.50)\n",
              warm, floor > 0 ? warm / floor : 0.0);
  PrintFloor(refresh, floors);
  PrintWarmSplit(splits, timedTotals);
  std::printf("  naive: each search on its own, a snapshot per card %8.2f ms\n", naive);
  std::printf("  reads reaching the system in one refresh: %zu distinct, %d of them more than once\n",
              refresh.recorded.counts.size(), repeated);
  return 0;
}

}  // namespace
}  // namespace corvane

// The exit code is Report's: 0 after printing, 1 when the prefix gave no installation or a warm
// refresh disagreed with a cold one.
int main(int argc, char** argv) {
  return corvane::Report(corvane::RunsFrom(argc, argv));
}
