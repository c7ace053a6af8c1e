// Prepares libgcrypt once per process before its first use (thread-safe).
#pragma once

namespace corvane {

// Returns false when the linked library is unusable; callers then fail closed.
bool EnsureGcryptReady();

}  // namespace corvane
