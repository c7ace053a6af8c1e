#include "app/UiaFunctionsWin.h"

#include "support/SystemDllsWin.h"

namespace corvane {
namespace {

template <typename Function>
void Load(const char* name, Function& function) {
  // Only from the system folder: never a copy planted beside the program.
  function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(SystemDllFunction(SystemDll::UiAutomation, name)));
}

UiaFunctions LoadUia() {
  UiaFunctions functions;
  Load("UiaReturnRawElementProvider", functions.returnRawElementProvider);
  Load("UiaHostProviderFromHwnd", functions.hostProviderFromHwnd);
  Load("UiaRaiseAutomationEvent", functions.raiseAutomationEvent);
  Load("UiaRaiseAutomationPropertyChangedEvent", functions.raiseAutomationPropertyChangedEvent);
  Load("UiaRaiseStructureChangedEvent", functions.raiseStructureChangedEvent);
  Load("UiaDisconnectProvider", functions.disconnectProvider);
  Load("UiaClientsAreListening", functions.clientsAreListening);
  Load("UiaNodeFromHandle", functions.nodeFromHandle);
  Load("UiaGetPropertyValue", functions.getPropertyValue);
  Load("UiaNodeRelease", functions.nodeRelease);
  return functions;
}

}  // namespace

const UiaFunctions& Uia() {
  static const UiaFunctions functions = LoadUia();
  return functions;
}

}  // namespace corvane
