#include "app/PageActions.h"

#include "ui/WidgetAction.h"

namespace corvane {

ActionRoute RouteOf(int action) {
  switch (action) {
    case kMinimize:
      return ActionRoute::Minimize;
    case kCloseWindow:
      return ActionRoute::CloseWindow;
    case kShowLanguageMenu:
      return ActionRoute::LanguageMenu;
    case kContactSupport:
      return ActionRoute::ContactSupport;
    case kCardMenu:
      return ActionRoute::CardMenu;
    case kChooseFolder:
      return ActionRoute::ChooseFolder;
    case kShowOtherCopy:
      return ActionRoute::ShowOtherCopy;
    case kRetryRelease:
    case kUpdateManager:
    case kUpdateAll:
    case kCardAction:
    case kCheckForUpdates:
    case kToggleSelection:
    case kInstallSelected:
    case kDone:
    case kConfirmClose:
    case kCancelClose:
    case kResultPrimary:
    case kResultSecondary:
    case kReinstall:
    case kRemoveOne:
    case kRemoveEverything:
    case kFindAgain:
    case kStopBatch:
      return ActionRoute::Model;
    default:
      return ActionRoute::Nothing;
  }
}

}  // namespace corvane
