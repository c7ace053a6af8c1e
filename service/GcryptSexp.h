// Owns one libgcrypt S-expression and releases it with its owner.
#pragma once

#include <gcrypt.h>

namespace corvane {

class GcryptSexp {
 public:
  GcryptSexp() = default;
  explicit GcryptSexp(gcry_sexp_t sexp) : sexp_(sexp) {}
  GcryptSexp(const GcryptSexp&) = delete;
  GcryptSexp& operator=(const GcryptSexp&) = delete;
  ~GcryptSexp() { gcry_sexp_release(sexp_); }

  // For the library's functions that hand out a new S-expression.
  gcry_sexp_t* Out() { return &sexp_; }
  gcry_sexp_t Get() const { return sexp_; }

 private:
  gcry_sexp_t sexp_ = nullptr;
};

}  // namespace corvane
