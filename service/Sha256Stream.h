// SHA-256 over bytes that arrive in pieces, such as a file read chunk by chunk, so that
// the whole input never has to be held at once. One thread at a time per object.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "service/Sha256.h"

struct gcry_md_handle;

namespace corvane {

class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;

  // Appends `bytes` to what is hashed.
  void Add(std::span<const std::uint8_t> bytes);
  // The digest of every byte added so far; none when the library could not be used.
  // Ends the stream: later calls of Add or Finish are ignored and give none.
  [[nodiscard]] std::optional<Sha256Digest> Finish();

 private:
  gcry_md_handle* handle_ = nullptr;
};

}  // namespace corvane
