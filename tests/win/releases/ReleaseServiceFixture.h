// The local release service of the test run: choosing its scenario, the release it
// publishes, and surroundings that point the Manager at it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controller/ManagerEnvironment.h"
#include "tests/win/common/ScratchFolder.h"

namespace corvane::testing {

// The service's folder as the test run laid it out: "scenario" (the word the service
// answers by) and "release" (the published archives and document).
std::wstring ReleaseServiceFolder();

// Makes the service answer by `scenario` from its next request on.
void UseScenario(const std::string& scenario);

// The bytes of a published file, "<missing>" when it can't be read.
std::string PublishedFile(const std::string& name);

// Every test starts in the "normal" scenario with an empty data folder of its own.
class ReleaseServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ManagerEnvironment Environment() const;
  std::wstring SeenReleasesFile() const;

  ScratchFolder dataFolder_{L"corvane-releases-"};
};

}  // namespace corvane::testing
