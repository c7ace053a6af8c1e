// The cost of FetchPluginFile on one large archive: download into memory, size and
// digest check, write, unpack with tar.exe, find the plug-in file. The floor fetches
// the same bytes with a bare WinHTTP loop into one preallocated buffer, writes them and
// runs tar.exe directly. Usage:
//   bench_plugin_fetch.exe time [N]   N alternating rounds of both (5 by default), medians in ms
//   bench_plugin_fetch.exe baseline   only the release check, in its own process
//   bench_plugin_fetch.exe memory     one fetch, in its own process
//   bench_plugin_fetch.exe floor      one floor run, in its own process
//   bench_plugin_fetch.exe slow-drip  how long a download that never completes (the
//                                     service sends a byte a second) holds the batch
// The last three are run under the host's time command, whose peak resident size is
// the memory figure: Wine does not keep the Windows peak private byte counters.
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "bench/common/BenchClockWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallTempFolderWin.h"
#include "installer/WholeFilesWin.h"
#include "releases/PluginFetchWin.h"
#include "releases/ReleaseServiceWin.h"
#include "releases/UnpackArchiveWin.h"
#include "service/DownloadLimits.h"
#include "service/WinHttpFunctionsWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr int kDefaultRounds = 5;

using bench::Median;
using bench::NowMs;

ManagerEnvironment Environment() {
  ManagerEnvironment environment;
  environment.serviceBaseAddress = build::kServiceBaseAddress;
  environment.downloadHost = build::kDownloadHost;
  environment.releaseKeys = ReleaseTrustedKeys();
  return environment;
}

IllustratorInstall Install2025() {
  IllustratorInstall install;
  install.productName = "Adobe Illustrator 2025";
  install.version = "29.2.1";
  install.folder = L"C:\\bench-missing\\Adobe Illustrator 2025";
  install.exePath = IllustratorProgramPath(install.folder);
  return install;
}

bool ManagerWay(const ReleaseManifest& manifest) {
  const std::wstring folder = NewInstallTempFolder();
  const DownloadResult result = FetchPluginFile(Environment(), manifest, Install2025(), folder);
  static_cast<void>(RemoveTree(folder));
  return result.kind == DownloadKind::Ok;
}

// The bare fetch: one session, one preallocated buffer, reads straight into it.
bool BareDownload(const ReleaseFile& file, std::vector<char>& buffer) {
  const std::wstring url = Utf8ToWide(file.url);
  wchar_t host[256] = {}, path[4096] = {};
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  parts.lpszHostName = host;
  parts.dwHostNameLength = 256;
  parts.lpszUrlPath = path;
  parts.dwUrlPathLength = 4096;
  if (!corvane::WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return false;
  HINTERNET session = WinHttpOpen(L"floor", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, nullptr, nullptr, 0);
  HINTERNET connection = WinHttpConnect(session, host, parts.nPort, 0);
  HINTERNET request = WinHttpOpenRequest(connection, L"GET", path, nullptr, nullptr, nullptr, WINHTTP_FLAG_SECURE);
  bool ok = WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) && WinHttpReceiveResponse(request, nullptr);
  std::size_t filled = 0;
  while (ok) {
    DWORD read = 0;
    const DWORD room = static_cast<DWORD>(std::min<std::size_t>(buffer.size() - filled, 1 << 20));
    if (room == 0 || !WinHttpReadData(request, buffer.data() + filled, room, &read) || read == 0) break;
    filled += read;
  }
  WinHttpCloseHandle(request);
  WinHttpCloseHandle(connection);
  WinHttpCloseHandle(session);
  return ok && filled == buffer.size();
}

bool FloorWay(const ReleaseFile& file) {
  std::vector<char> buffer(static_cast<std::size_t>(file.size));
  if (!BareDownload(file, buffer)) return false;
  const std::wstring folder = NewInstallTempFolder();
  const std::wstring archive = folder + L"\\" + Utf8ToWide(file.name);
  const bool written = WriteNewFile(archive, std::string_view(buffer.data(), buffer.size()));
  const bool unpacked = written && UnpackArchive(archive, folder + L"\\unpacked");
  static_cast<void>(RemoveTree(folder));
  return unpacked;
}

// The archive announced as 64 KiB, so its deadline is the floor plus one second; the
// service drips the 50 MiB file at a byte a second, which would take 18 hours.
int SlowDrip(ReleaseManifest manifest) {
  ReleaseFile& file = manifest.files.front();
  file.size = 64 * 1024;
  const double deadlineS = DownloadDeadlineFor(file.size).count() / 1000.0;
  const std::wstring folder = NewInstallTempFolder();
  const double start = NowMs();
  const DownloadResult result = FetchPluginFile(Environment(), manifest, Install2025(), folder);
  const double heldS = (NowMs() - start) / 1000.0;
  static_cast<void>(RemoveTree(folder));
  if (result.kind != DownloadKind::NotDownloaded || heldS >= deadlineS + 5) {
    std::printf("slow-drip failed: result %d after %.1f s (deadline %.1f s)\n", static_cast<int>(result.kind), heldS,
                deadlineS);
    return 1;
  }
  std::printf("slow-drip: a download that never completes held the batch %.1f s (deadline %.1f s)\n", heldS,
              deadlineS);
  return 0;
}

int Run(const std::string& mode, int rounds) {
  const ReleaseCheck check = AskForRelease(Environment());
  if (!check.available || check.manifest.files.empty()) {
    std::printf("no release: %s\n", check.message.c_str());
    return 1;
  }
  const ReleaseFile& file = check.manifest.files.front();
  if (mode == "baseline") return 0;
  if (mode == "memory") return ManagerWay(check.manifest) ? 0 : 1;
  if (mode == "floor") return FloorWay(file) ? 0 : 1;
  if (mode == "slow-drip") return SlowDrip(check.manifest);
  std::vector<double> manager, floor;
  for (int round = 0; round < rounds; ++round) {
    double start = NowMs();
    if (!FloorWay(file)) return std::printf("floor run failed\n"), 1;
    floor.push_back(NowMs() - start);
    start = NowMs();
    if (!ManagerWay(check.manifest)) return std::printf("FetchPluginFile failed\n"), 1;
    manager.push_back(NowMs() - start);
  }
  const double managerMs = Median(manager), floorMs = Median(floor);
  std::printf("archive %.1f MiB, %d rounds: FetchPluginFile %.0f ms, floor %.0f ms, ratio %.2f\n",
              file.size / 1048576.0, rounds, managerMs, floorMs, managerMs / floorMs);
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : corvane::kDefaultRounds;
  return corvane::Run(argc > 1 ? argv[1] : "time", rounds);
}
