/*
 * Each read is answered by asking the wrapped system object once per request and returning the
 * stored answer afterwards. Two Remembered helpers do this: one uses a map keyed by the exact path
 * text for per-path reads, and the other uses an optional slot for the reads that take no path.
 * Failed reads are stored as well, so a failure is repeated without a second system call.
 * ReadVersionInfo and ReadPreferencesFile copy stored data into the caller's argument only on
 * success. FromAnsiCodePage is passed straight through.
 */
#include "illustrator/CachedReads.h"

namespace corvane {
namespace {

// The remembered answer for `key`, asking `read` the first time.
template <typename Map, typename Read>
const typename Map::mapped_type& Remembered(Map& map, const typename Map::key_type& key, Read read) {
  auto found = map.find(key);
  // find has already missed, so emplace inserts. std::map keeps references to its elements valid
  // across later inserts, so the returned reference stays good while this object lives.
  if (found == map.end()) found = map.emplace(key, read()).first;
  return found->second;
}

template <typename Value, typename Read>
const Value& Remembered(std::optional<Value>& slot, Read read) {
  // An empty string or vector from the system still engages the slot, so it is not asked again.
  if (!slot) slot = read();
  return *slot;
}

}  // namespace

std::vector<std::wstring> CachedReads::UserFolders() {
  return Remembered(userFolders_, [&] { return system_.UserFolders(); });
}

std::wstring CachedReads::ProgramFilesFolder() {
  return Remembered(programFiles_, [&] { return system_.ProgramFilesFolder(); });
}

std::vector<std::wstring> CachedReads::UninstallLocations() {
  return Remembered(uninstallLocations_, [&] { return system_.UninstallLocations(); });
}

std::wstring CachedReads::RoamingFolder() {
  return Remembered(roaming_, [&] { return system_.RoamingFolder(); });
}

std::vector<FolderEntry> CachedReads::ListFolder(const std::wstring& folder) {
  return Remembered(listings_, folder, [&] { return system_.ListFolder(folder); });
}

PathKind CachedReads::KindOf(const std::wstring& path) {
  return Remembered(kinds_, path, [&] { return system_.KindOf(path); });
}

bool CachedReads::ReadVersionInfo(const std::wstring& path, VersionInfo& info) {
  const VersionAnswer& answer = Remembered(versions_, path, [&] {
    VersionAnswer read;
    read.ok = system_.ReadVersionInfo(path, read.info);
    return read;
  });
  if (answer.ok) info = answer.info;
  return answer.ok;
}

bool CachedReads::ReadPreferencesFile(const std::wstring& path, std::string& bytes) {
  const FileAnswer& answer = Remembered(preferences_, path, [&] {
    FileAnswer read;
    read.ok = system_.ReadPreferencesFile(path, read.bytes);
    return read;
  });
  if (answer.ok) bytes = answer.bytes;
  return answer.ok;
}

std::wstring CachedReads::FromAnsiCodePage(const std::string& bytes) { return system_.FromAnsiCodePage(bytes); }

}  // namespace corvane
