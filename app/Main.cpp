// Process entry of TovalinManager.exe.
#include <windows.h>

#include "app/CommandLine.h"
#include "app/StartupWin.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return corvane::RunManagerProcess(corvane::ParseCommandLine(corvane::ReadArguments()));
}
