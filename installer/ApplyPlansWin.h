// Running the install or remove plans of one operation: one plan per Illustrator, run
// here when its folders are writable, otherwise held back and run by the elevated copy
// (all held-back plans at once). Blocking; the operation's worker thread.
#pragma once

#include <string>
#include <vector>

#include "illustrator/IllustratorInstall.h"
#include "installer/DownloadResult.h"
#include "installer/PlanContextWin.h"

namespace corvane {

// For each Illustrator whose result still has the kind Ok, in order: recovers a plan
// cut short earlier, builds the install plan (when `sources` names a plug-in file for
// it) or the remove plan, and runs it; then completes the result: `ok` when the plan
// committed, otherwise kind RightsRefused (the prompt was declined) or NotPutIn with
// `leftAsBefore`, and `installedPath`. An Illustrator without a work folder, without a
// usable backup folder, with nothing to remove, or whose backup collection of an
// earlier plan is still there gets NotPutIn and nothing is changed. A plan that needs
// the elevated copy and keeps a folder on a network share (the backup area of a data
// folder there, when it displaces a copy) gets RightsOnShare with that folder, without
// a prompt; with nothing to displace it goes without the backup area. The three lists
// run parallel to `installs`; missing entries count as empty, and only Illustrators
// with a result are worked on.
void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                const std::vector<std::wstring>& workFolders, std::vector<DownloadResult>& results);

// The same in the given surroundings (data folder, write test, elevated start).
void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                const std::vector<std::wstring>& workFolders, std::vector<DownloadResult>& results,
                const PlanContext& context);

}  // namespace corvane
