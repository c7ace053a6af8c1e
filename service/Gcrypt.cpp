#include "service/Gcrypt.h"

#include <gcrypt.h>

namespace corvane {

bool EnsureGcryptReady() {
  // A function-local static is initialised exactly once, even with threads racing.
  static const bool ready = [] {
    if (gcry_check_version(GCRYPT_VERSION) == nullptr) return false;
    // Only public-key verification and hashing are used: no secure memory needed.
    gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    return true;
  }();
  return ready;
}

}  // namespace corvane
