/*
 * Answers and stores per-path results under one mutex. A lookup returns the kept answer only when
 * the identity stored with it equals the identity the caller just read. A Keep call replaces any
 * earlier answer for that path.
 */
#include "illustrator/FileKnowledge.h"

namespace corvane {
namespace {

// Serves both maps; the return type comes from the map's Kept answer, so the same lookup works for
// VersionInfo and for byte strings.
template <typename Map>
auto KeptAnswer(const Map& map, const std::wstring& path, const FileIdentity& identity)
    -> std::optional<decltype(map.begin()->second.answer)> {
  const auto found = map.find(path);
  // A lookup with a different identity misses, but the old entry stays until a later Keep or
  // Forget replaces it.
  if (found == map.end() || !(found->second.identity == identity)) return std::nullopt;
  return found->second.answer;
}

}  // namespace

std::optional<VersionInfo> FileKnowledge::Version(const std::wstring& path, const FileIdentity& identity) const {
  const std::lock_guard lock(mutex_);
  return KeptAnswer(versions_, path, identity);
}

std::optional<std::string> FileKnowledge::Preferences(const std::wstring& path, const FileIdentity& identity) const {
  const std::lock_guard lock(mutex_);
  return KeptAnswer(preferences_, path, identity);
}

void FileKnowledge::KeepVersion(const std::wstring& path, const FileIdentity& identity, const VersionInfo& info) {
  const std::lock_guard lock(mutex_);
  versions_[path] = {identity, info};
}

void FileKnowledge::KeepPreferences(const std::wstring& path, const FileIdentity& identity, const std::string& bytes) {
  const std::lock_guard lock(mutex_);
  preferences_[path] = {identity, bytes};
}

void FileKnowledge::Forget(const std::wstring& path) {
  const std::lock_guard lock(mutex_);
  versions_.erase(path);
  // Both kinds of answer are dropped, since the path no longer names a file that can be read.
  preferences_.erase(path);
}

}  // namespace corvane
