// What the refreshes learned about single files, kept for the life of the process: the
// version resource of a program or plug-in file and the bytes of a preferences file,
// each with the identity the file had when it was read. The window refreshes on every
// activation and running-state change, and under Wine one version resource costs
// milliseconds while a file's identity costs a fraction of one. An answer is given back
// only while the file's identity is unchanged; a file with new bytes has a new size or
// last write time, and a file replaced by another (a rename over it) has a new file
// index. Any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "illustrator/DiscoveryReads.h"

namespace corvane {

// Which file a path names and the state it is in.
struct FileIdentity {
  std::uint32_t volumeSerial = 0;
  std::uint64_t fileIndex = 0;
  std::uint64_t size = 0;
  std::uint64_t lastWriteTime = 0;  // in the system's file time units

  bool operator==(const FileIdentity&) const = default;
};

class FileKnowledge {
 public:
  // The answer kept for `path` while the file still has `identity`.
  [[nodiscard]] std::optional<VersionInfo> Version(const std::wstring& path, const FileIdentity& identity) const;
  [[nodiscard]] std::optional<std::string> Preferences(const std::wstring& path, const FileIdentity& identity) const;

  // Keeps the answer read from the file while it had `identity` (taken before the read,
  // so that a change during the read gives the next refresh another identity).
  void KeepVersion(const std::wstring& path, const FileIdentity& identity, const VersionInfo& info);
  void KeepPreferences(const std::wstring& path, const FileIdentity& identity, const std::string& bytes);

  // Drops whatever is kept for `path` (the file is gone or cannot be opened).
  void Forget(const std::wstring& path);

 private:
  template <typename Answer>
  struct Kept {
    FileIdentity identity;
    Answer answer;
  };

  mutable std::mutex mutex_;
  std::map<std::wstring, Kept<VersionInfo>> versions_;
  std::map<std::wstring, Kept<std::string>> preferences_;
};

}  // namespace corvane
