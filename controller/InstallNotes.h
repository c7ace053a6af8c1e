// The note an install, update, reinstall or removal leaves on its card. Pure apart from the
// current language.
#pragma once

#include <string>

#include "installer/DownloadResult.h"

namespace corvane {

// What the user is told about a failed install of one Illustrator; empty for a kind
// that has no text of its own.
[[nodiscard]] std::string InstallFailureText(const DownloadResult& result);

// What the user is told about a failed removal from one Illustrator, in the words of
// taking the plug-in out.
[[nodiscard]] std::string RemoveFailureText(const DownloadResult& result);

enum class InstallSuccess : int { Installed, Updated, Reinstalled };

// What the user is told about a successful install: {version} is the release's
// version, {illustrator} the card's display name.
[[nodiscard]] std::string InstallSuccessText(InstallSuccess kind, const std::string& version,
                                             const std::string& illustrator);

}  // namespace corvane
