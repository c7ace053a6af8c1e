// What every part of the Manager reads about its surroundings. Made once by the
// window at start and read-only afterwards, so worker threads may read it.
#pragma once

#include <string>

#include "service/TrustedKeys.h"

namespace corvane {

struct ManagerEnvironment {
  std::string dataFolder;          // roaming application data + "\Tovalin"; empty when unknown
  std::string serviceBaseAddress;  // https, without a trailing "/"
  std::string downloadHost;        // the vendor's download host; addresses elsewhere are refused
  TrustedKeys releaseKeys;
};

}  // namespace corvane
