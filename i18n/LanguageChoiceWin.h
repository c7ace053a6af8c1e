// The stored language choice and the choice made at start-up. UI thread.
#pragma once

#include <string>

namespace corvane {

// The "Language" setting when it is one of the 16 catalogue codes exactly; "" when
// it is missing, unreadable, too long or anything else (such as "DE" or "de-DE").
// A value that is not used is left in the registry until the user chooses again.
[[nodiscard]] std::string StoredLanguage();

// Run once at start-up before the window exists: the stored language if there is
// one, otherwise the best match for the Windows display languages, becomes current.
void ChooseStartLanguage();

}  // namespace corvane
