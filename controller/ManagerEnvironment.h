// What every part of the Manager reads about its surroundings. Made once by the
// window at start and read-only afterwards, so worker threads may read it.
#pragma once

#include <string>

#include "service/TrustedKeys.h"

namespace corvane {

struct ManagerEnvironment {
  std::string dataFolder;          // roaming application data + "\Tovalin"; empty when unknown
  std::string serviceBaseAddress;  // https, without a trailing "/"
  TrustedKeys releaseKeys;
};

}  // namespace corvane
