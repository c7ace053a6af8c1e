// Views of the page made by hand for the tests that draw and drive real pages: the
// model would need a whole prefix of Illustrators to produce them. Texts are
// translated into the current language as the model would.
#pragma once

#include <string>

#include "ui/ManagerView.h"

namespace corvane::testing {

// The installation key of the card at `index` in these views.
std::string CardKey(int index);

// The main page with `cards` Illustrators: the first up to date with the plug-in (the
// Open button, the card menu and the small reinstall button), the second offering an
// update, the rest without the plug-in.
ManagerView MainView(int cards);
// The set-up page with two Illustrators, the first selected.
ManagerView SetupView();
// The page right after the first installation.
ManagerView InstalledView();

}  // namespace corvane::testing
