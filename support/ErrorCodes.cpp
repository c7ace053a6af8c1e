/*
 * Maps each ErrorCode to its fixed text and wraps that text in the translated "Error code: {code}"
 * line, so only the surrounding words change with the language.
 */
#include "support/ErrorCodes.h"

#include "i18n/Translate.h"

namespace corvane {

std::string_view ErrorCodeText(ErrorCode code) {
  switch (code) {
    case ErrorCode::UpdateSig: return "TL-UPDATE-SIG";
    case ErrorCode::UpdateDownload: return "TL-UPDATE-DOWNLOAD";
    case ErrorCode::ReleaseNet: return "TL-RELEASE-NET";
    case ErrorCode::ReleaseServer: return "TL-RELEASE-SERVER";
    case ErrorCode::InstallLocked: return "TL-INSTALL-LOCKED";
    case ErrorCode::InstallDownload: return "TL-INSTALL-DOWNLOAD";
    case ErrorCode::InstallSha: return "TL-INSTALL-SHA";
    case ErrorCode::InstallSig: return "TL-INSTALL-SIG";
    case ErrorCode::InstallWrite: return "TL-INSTALL-WRITE";
    case ErrorCode::RemoveFailed: return "TL-REMOVE-FAILED";
    case ErrorCode::RemoveManager: return "TL-REMOVE-MANAGER";
  }
  // Only reachable with a value outside the enumeration; the most general update code
  // keeps the line meaningful.
  return "TL-UPDATE-DOWNLOAD";
}

std::string ErrorCodeLine(ErrorCode code) {
  // The code text goes in as the value of the {code} placeholder rather than being part of the
  // translated text; for example, InstallSha fills in "TL-INSTALL-SHA".
  return Translate("Error code: {code}", {{"code", std::string(ErrorCodeText(code))}});
}

}  // namespace corvane
