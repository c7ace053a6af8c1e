// An install file system that passes every call on and adds up the time each kind of
// call took, so that the benchmark can say where a plan's run goes.
#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "bench/common/BenchClockWin.h"
#include "installer/InstallFileSystem.h"

namespace corvane::bench {

// Every override forwards to the wrapped file system and returns its answer unchanged, so callers
// see the same behaviour with timing added. The labels in the split are not always the method
// names: Copy is filed under "verified copy", CopyFlushed under "copy between volumes", and
// Sha256Of under "digest before a move".
class TimedInstallFileSystem final : public InstallFileSystem {
 public:
  // Milliseconds by kind of call ("copy", "digest before a move", ...).
  using Split = std::map<std::string, double>;

  // Both members are references and neither is owned, so the wrapped file system and the split map
  // must outlive this object. Wrappers that share one Split add their times into the same entries.
  TimedInstallFileSystem(InstallFileSystem& files, Split& split) : files_(files), split_(split) {}

  bool Exists(const std::string& path) override { return Timed("exists", [&] { return files_.Exists(path); }); }
  bool CreateFolders(const std::string& path) override {
    return Timed("mkdir", [&] { return files_.CreateFolders(path); });
  }
  bool Move(const std::string& from, const std::string& to) override {
    return Timed("move", [&] { return files_.Move(from, to); });
  }
  bool OnOneVolume(const std::string& from, const std::string& toFolder) override {
    return Timed("volume check", [&] { return files_.OnOneVolume(from, toFolder); });
  }
  bool CopyFlushed(const std::string& from, const std::string& to) override {
    return Timed("copy between volumes", [&] { return files_.CopyFlushed(from, to); });
  }
  bool SameBytes(const std::string& a, const std::string& b) override {
    return Timed("compare", [&] { return files_.SameBytes(a, b); });
  }
  std::string Sha256Of(const std::string& path) override {
    return Timed("digest before a move", [&] { return files_.Sha256Of(path); });
  }
  bool IsPlainFile(const std::string& path) override {
    return Timed("plain-file check", [&] { return files_.IsPlainFile(path); });
  }
  bool CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) override {
    return Timed("verified put-back", [&] { return files_.CopyVerified(from, to, sha256); });
  }
  bool Copy(const std::string& from, const std::string& to) override {
    return Timed("verified copy", [&] { return files_.Copy(from, to); });
  }
  bool RemoveTree(const std::string& path) override {
    return Timed("remove", [&] { return files_.RemoveTree(path); });
  }
  bool CreateTextFile(const std::string& path, const std::string& text) override {
    return Timed("origin record", [&] { return files_.CreateTextFile(path, text); });
  }
  // The lambda captures `text` by reference, so the wrapped call fills the caller's string
  // directly.
  bool ReadTextFile(const std::string& path, std::string& text) override {
    return Timed("read record", [&] { return files_.ReadTextFile(path, text); });
  }

 private:
  // A failed call is timed and counted like a successful one, because the result is returned as it
  // came. If the call throws, nothing is added to the split.
  template <typename Call>
  std::invoke_result_t<Call> Timed(const char* kind, Call call) {
    const double start = NowMs();
    auto result = call();
    // The first time a kind appears, operator[] creates its entry at 0.0, so += needs no prior
    // setup. For example, two copies taking 3 ms and 4 ms leave "verified copy" at 7.
    split_[kind] += NowMs() - start;
    return result;
  }

  InstallFileSystem& files_;
  Split& split_;
};

}  // namespace corvane::bench
