// The result record of one Illustrator in an install or remove operation: made by the
// download step (or by the remove flow), completed by ApplyPlans, worded by the flows.
// Plain data.
#pragma once

#include <string>

namespace corvane {

enum class DownloadKind : int {
  Ok = 0,
  IllustratorRunning = 1,  // carries the installation's display name
  NoFile = 2,              // the release has no archive for this Illustrator
  NotDownloaded = 3,       // carries the message
  Damaged = 4,             // size or digest differ from the manifest
  NotUnpacked = 5,         // unpacking failed or gave not exactly one plug-in file
  RightsRefused = 7,       // the user declined the administrator prompt
  NotPutIn = 8,            // no work folder, the archive not written, or the plan failed
  Stopped = 9,             // the user stopped the operation before this Illustrator was changed
  // The change needs administrator rights and a folder of its plan lies on a network
  // share (the backup area in a roaming folder on a server), where the elevated copy
  // does not work; carries that folder. Nothing was changed.
  RightsOnShare = 10,
};

struct DownloadResult {
  DownloadKind kind = DownloadKind::Ok;
  std::string text;         // the carried text, UTF-8
  std::wstring pluginFile;  // with Ok: the plug-in file of the unpacked release
  std::string sha256;       // with Ok: the release file's digest as the manifest gives it
  // With Ok: the SHA-256 of the plug-in file, read from the verified archive in memory
  // (64 lower-case hex digits); the unpacked file had it, and a plan copies only a file
  // that has it.
  std::string pluginSha256;
  // Filled by ApplyPlans.
  bool ok = false;             // a plan committed
  bool leftAsBefore = true;    // when not ok: the plug-in folders are as they were
  std::wstring installedPath;  // the plug-in file the plan puts in place
};

}  // namespace corvane
