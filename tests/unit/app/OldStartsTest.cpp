#include <gtest/gtest.h>

#include "app/OldStarts.h"

namespace corvane {
namespace {

TEST(IsOldStartName, Table) {
  const struct {
    const char* name;
    bool oldStart;
  } cases[] = {
      {"Tovalin", true},           {"Tovalin Manager.lnk", true}, {"TovalinManager", true},
      {"tovalin (beta)", true},    {"TOVALIN MANAGER.LNK", true}, {"tovalinmanagerx", true},
      {"Tovalin.lnk", true},       {"TovalinX", false},           {"My Tovalin", false},
      {"Tovalin-Manager", false},  {".lnk", false},               {"", false},
      {"Tovali", false},           {"Tovalin\tManager", false},   {"TOVALİN", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOldStartName(c.name), c.oldStart) << c.name;
}

}  // namespace
}  // namespace corvane
