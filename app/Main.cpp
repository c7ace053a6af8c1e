// Process entry of TovalinManager.exe.
#include <windows.h>

#include "app/CommandLine.h"
#include "app/StartupWin.h"
#include "support/SystemDllsWin.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // First, before anything can load a DLL: the executable's folder may be one the user
  // can write to, also when this copy runs with administrator rights.
  corvane::SearchDllsInSystem32Only();
  return corvane::RunManagerProcess(corvane::ParseCommandLine(corvane::ReadArguments()));
}
