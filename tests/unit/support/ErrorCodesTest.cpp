#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ErrorCodes.h"
#include "tests/unit/i18n/LanguageGuard.h"

namespace corvane {
namespace {

TEST(ErrorCodes, EveryCodeHasItsFixedText) {
  const struct {
    ErrorCode code;
    const char* text;
  } cases[] = {
      {ErrorCode::UpdateSig, "TL-UPDATE-SIG"},
      {ErrorCode::UpdateDownload, "TL-UPDATE-DOWNLOAD"},
      {ErrorCode::ReleaseNet, "TL-RELEASE-NET"},
      {ErrorCode::ReleaseServer, "TL-RELEASE-SERVER"},
      {ErrorCode::InstallLocked, "TL-INSTALL-LOCKED"},
      {ErrorCode::InstallDownload, "TL-INSTALL-DOWNLOAD"},
      {ErrorCode::InstallSha, "TL-INSTALL-SHA"},
      {ErrorCode::InstallSig, "TL-INSTALL-SIG"},
      {ErrorCode::InstallWrite, "TL-INSTALL-WRITE"},
      {ErrorCode::RemoveFailed, "TL-REMOVE-FAILED"},
      {ErrorCode::RemoveManager, "TL-REMOVE-MANAGER"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorCodeText(c.code), c.text);
}

TEST(ErrorCodeLine, TranslatedLineWithTheCodeUnchanged) {
  EXPECT_EQ(ErrorCodeLine(ErrorCode::UpdateDownload), "Error code: TL-UPDATE-DOWNLOAD");
  const testing::LanguageGuard german("de");
  EXPECT_EQ(ErrorCodeLine(ErrorCode::UpdateSig), "Fehlercode: TL-UPDATE-SIG");
}

}  // namespace
}  // namespace corvane
