// The folders the elevated copy may work in, found by itself on this computer rather
// than taken from any file: the plug-in folders of every Illustrator it finds and the
// backup root of the data folder of the account it runs as. Any thread.
#pragma once

#include "installer/PlanConfinement.h"

namespace corvane {

// An empty backup root when the data folder can't be found: then no plan that backs
// something up, or removes a backup, can pass.
[[nodiscard]] PlanConfinement ElevatedConfinement();

}  // namespace corvane
