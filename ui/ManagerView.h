// What the page shows, composed and translated by the model; the layout only places it.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

enum class ManagerPage : std::int32_t { Main = 2, Setup = 3, Installed = 4 };

struct ManagerView {
  ManagerPage page = ManagerPage::Main;
  bool dark = false;
  std::string managerVersion;
};

}  // namespace corvane
