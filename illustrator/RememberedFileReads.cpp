/*
 * Both reads follow one order: read the file's identity, answer from the knowledge when it holds a
 * result for that identity, else ask the system and keep only a successful answer.
 */
#include "illustrator/RememberedFileReads.h"

#include <optional>

namespace corvane {

bool RememberedFileReads::ReadVersionInfo(const std::wstring& path, VersionInfo& info) {
  FileIdentity identity;
  // A file whose identity can't be read is forgotten, so no earlier answer can be given for it
  // later, and is read straight from the system.
  if (!readIdentity_(path, identity)) {
    knowledge_.Forget(path);
    return system_.ReadVersionInfo(path, info);
  }
  if (std::optional<VersionInfo> kept = knowledge_.Version(path, identity)) {
    info = std::move(*kept);
    return true;
  }
  if (!system_.ReadVersionInfo(path, info)) return false;
  knowledge_.KeepVersion(path, identity, info);
  return true;
}

bool RememberedFileReads::ReadPreferencesFile(const std::wstring& path, std::string& bytes) {
  FileIdentity identity;
  if (!readIdentity_(path, identity)) {
    knowledge_.Forget(path);
    return system_.ReadPreferencesFile(path, bytes);
  }
  if (std::optional<std::string> kept = knowledge_.Preferences(path, identity)) {
    bytes = std::move(*kept);
    return true;
  }
  if (!system_.ReadPreferencesFile(path, bytes)) return false;
  knowledge_.KeepPreferences(path, identity, bytes);
  return true;
}

}  // namespace corvane
