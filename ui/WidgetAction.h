// What activating a widget does. The codes are this program's own; 0 means the
// widget is not clickable. The dispatch lives with the window.
#pragma once

namespace corvane {

enum WidgetAction : int {
  kNoAction = 0,
  kShowLanguageMenu,
  kRetryRelease,
  kUpdateManager,
  kUpdateAll,
  kCardAction,
  kCardMenu,
  kCheckForUpdates,
  kContactSupport,
  kToggleSelection,
  kInstallSelected,
  kDone,
  kConfirmClose,
  kCancelClose,
  kResultPrimary,
  kResultSecondary,
  kMinimize,
  kCloseWindow,
  kReinstall,
  kRemoveOne,
  kRemoveEverything,
  kFindAgain,
  kChooseFolder,
  kShowOtherCopy,
  kStopBatch,
  kWidgetActionEnd,  // one past the last code
};

}  // namespace corvane
