// The process start: reads the command line and runs the mode it asks for.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace corvane {

// The process's own arguments (without the program path) in UTF-8; an argument that
// is empty or fails to convert stays in its place as "". Empty when splitting fails.
std::vector<std::string> ReadArguments();

// Hands the opening of a second start to the running Manager's window, if there is one.
void HandOverToRunningManager(const ManagerCommandLine& commandLine);

// Runs the process in the mode of its command line; returns the exit code.
int RunManagerProcess(ManagerCommandLine commandLine);

}  // namespace corvane
