// Every page the window can show, as views made by hand with the texts the model
// composes (translated into the current language when the views are made): the set-up
// page, the main page with 0, 1, 3 and 12 cards in every card status, the installed
// page, a running operation, the close prompt and its wait, the results of removing
// everything, and the page-wide notices. For tests that lay the pages out in every
// language.
#pragma once

#include <string>
#include <vector>

#include "ui/ManagerView.h"

namespace corvane::testing {

struct NamedView {
  std::string name;
  ManagerView view;
};

// The views, in the current language.
std::vector<NamedView> EveryPageView();

}  // namespace corvane::testing
