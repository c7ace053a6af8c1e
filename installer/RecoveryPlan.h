// Finishing or undoing an install plan that was cut short (power loss, a killed
// process), from the traces it leaves on disk: the backup collection B + ".incoming"
// and a ".Tovalin.aip.part" file in a plug-in folder. Pure apart from the reads.
#pragma once

#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "installer/InstallFileSystem.h"
#include "installer/InstallPlan.h"

namespace corvane {

// Where one Illustrator's traces can be.
struct RecoveryTarget {
  std::vector<std::wstring> pluginFolders;  // the additional plug-in folders, then Plug-ins
  std::wstring pluginsFolder;               // the installation's own Plug-ins folder
  std::string backup;                       // the backup folder B, UTF-8
};

// One copy a plan displaced into the collection.
struct DisplacedCopy {
  std::string file;    // where it is now, inside the collection
  std::string origin;  // the folder it came from; Plug-ins when the collection has no record
  bool recorded = false;  // the origin was read from the record next to it
  // Its own place holds a file with the very same bytes: a move between two volumes was
  // cut after the copy arrived and before its source went. It counts as put back.
  bool alreadyBack = false;
};

// What a cut-short plan left behind.
struct RecoveryTraces {
  bool incoming = false;  // B + ".incoming" is a folder
  // ".Tovalin.aip.part" lies in Plug-ins or in a folder a displaced copy came from: the
  // folders this Illustrator's own plan writes it to (an additional plug-ins folder
  // may be another Illustrator's too, and so may a part file in it).
  bool partFile = false;
  bool done = false;      // the collection carries the marker of a complete main phase
  // The displaced copies: in each subfolder of the collection named by a whole number
  // above 0, the first file (by name) that passes IsPluginFileName; by that number.
  std::vector<DisplacedCopy> backedUp;
  // The temporary copies of cut moves between volumes (kMovingFileName) in the plug-in
  // folders and in the numbered folders of the collection.
  std::vector<std::string> movingFiles;

  bool CutShort() const { return incoming || partFile || !movingFiles.empty(); }
  // A collection made before copies carried the record of their origin.
  bool Unrecorded() const;
};

[[nodiscard]] RecoveryTraces ReadRecoveryTraces(const RecoveryTarget& target, DiscoveryReads& reads,
                                                InstallFileSystem& fs);

// How far a recovery may reach.
enum class RecoveryReach {
  None,     // nothing: Illustrator runs, or the folders can't be written (the cut stays)
  PutBack,  // an undone plan's displaced copies go back to their own places
  // An undone plan's displaced copies stay in the collection, which becomes B. The
  // route of the elevated copy, which never moves a file out of the user's own folders
  // into one that needs administrator rights: anything running as the user could have
  // put a file of its choice there. The operation that follows fills the folder.
  KeepInBackup,
};

// The recovery plan (marked `recovery`); empty (nothing to do) for RecoveryReach::None:
// a cut that can't be fixed stays as it is for a later recovery. A plan whose
// collection is marked done (or, for a collection without origin records, when
// `pluginFileFound`) is finished: a complete part file in the first copy's folder is
// renamed to Tovalin.aip. Otherwise it is undone: with PutBack each displaced copy
// whose own place is empty goes back there (one whose place holds the same bytes counts
// as back). This plan's other part files (see RecoveryTraces::partFile) and every
// temporary copy are removed.
// The collection then becomes B when it still holds a displaced copy, and is removed,
// leaving B as it was, when it holds none. Also empty when any path fails its rule or
// B is not a backup entry.
[[nodiscard]] InstallPlan BuildRecoveryPlan(const RecoveryTarget& target, const RecoveryTraces& traces,
                                            RecoveryReach reach, bool pluginFileFound, DiscoveryReads& reads);

}  // namespace corvane
