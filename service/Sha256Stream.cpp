/*
 * Wraps a libgcrypt SHA-256 context opened in the constructor; a null handle marks both a failed
 * set-up and a finished stream, so Add then does nothing and Finish gives none.
 */
#include "service/Sha256Stream.h"

#include <gcrypt.h>

#include <algorithm>

#include "service/Gcrypt.h"

namespace corvane {

Sha256Stream::Sha256Stream() {
  if (!EnsureGcryptReady() || gcry_md_open(&handle_, GCRY_MD_SHA256, 0) != 0) handle_ = nullptr;
}

Sha256Stream::~Sha256Stream() { gcry_md_close(handle_); }

void Sha256Stream::Add(std::span<const std::uint8_t> bytes) {
  if (handle_ != nullptr && !bytes.empty()) gcry_md_write(handle_, bytes.data(), bytes.size());
}

std::optional<Sha256Digest> Sha256Stream::Finish() {
  if (handle_ == nullptr) return std::nullopt;
  const unsigned char* result = gcry_md_read(handle_, GCRY_MD_SHA256);
  std::optional<Sha256Digest> digest;
  if (result != nullptr) {
    digest.emplace();
    std::copy_n(result, digest->size(), digest->begin());
  }
  gcry_md_close(handle_);
  // Nulling the handle makes later Add, Finish and the destructor see a finished stream.
  handle_ = nullptr;
  return digest;
}

}  // namespace corvane
