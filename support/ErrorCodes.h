// Error codes: short, stable names of failures that a user may report to support,
// shown under the translated failure message. The code itself is never translated,
// so support can tell failures apart whatever language the user reads.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

enum class ErrorCode {
  UpdateSig,        // the downloaded Manager update does not match the manifest's digest
  UpdateDownload,   // any other failure of the Manager update
  ReleaseNet,       // the codes below are reserved for other areas; nothing raises them yet
  ReleaseServer,
  InstallLocked,
  InstallDownload,
  InstallSha,
  InstallSig,
  InstallWrite,
  RemoveFailed,
  RemoveManager,
};

// "TL-" + area + "-" + condition, such as "TL-UPDATE-SIG".
[[nodiscard]] std::string_view ErrorCodeText(ErrorCode code);

// The translated line "Error code: {code}" with the code filled in.
[[nodiscard]] std::string ErrorCodeLine(ErrorCode code);

}  // namespace corvane
