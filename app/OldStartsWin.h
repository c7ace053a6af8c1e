// Removes old start-with-Windows entries that carry the product's name.
#pragma once

namespace corvane {

// Run values (current user, then all users), Startup shortcuts (current user, then
// common) and scheduled tasks in the root folder whose names pass IsOldStartName.
// Returns how many were removed; a removal that fails is simply not counted.
int RemoveOldStarts();

}  // namespace corvane
