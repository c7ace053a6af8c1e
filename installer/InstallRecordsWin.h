// Keeping "installs.json" in the data folder up to date after installs and removals.
// Nothing is reported: a document that can't be read counts as empty, and a failed
// write leaves the previous document as it was. Runs on an operation's worker thread;
// the controller runs one such operation at a time.
#pragma once

#include <string>

#include "illustrator/IllustratorInstall.h"
#include "installer/InstallRecords.h"

namespace corvane {

// Replaces the records of this installation by one for the plug-in file now in place.
void RecordInstall(const IllustratorInstall& install, const std::wstring& pluginPath, const std::string& version,
                   const std::string& sha256);

// Drops the records of this installation; the document is written even when nothing
// was dropped, so a removal leaves at least an empty, well-formed document.
void ForgetInstall(const IllustratorInstall& install);

// The same on the document of a given data folder (UTF-8); nothing happens for an
// empty one. True when the document was written.
bool RecordInstallIn(const std::string& dataFolder, InstallRecord record);
bool ForgetInstallIn(const std::string& dataFolder, const std::string& app);

}  // namespace corvane
