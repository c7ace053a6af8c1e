// What the window's source files share: its timers and fixed sizes. Not for other code.
#pragma once

#include <cmath>

#include "app/ManagerWindowWin.h"

namespace corvane::window_detail {

enum FixedTimer : UINT_PTR { kSpinnerTimer = 1, kWatchTimer = 2, kHiddenCloseTimer = 3, kClosePollTimer = 4 };
inline constexpr UINT kSpinnerInterval = 40;
inline constexpr UINT kWatchInterval = 2000;
inline constexpr UINT kHiddenCloseInterval = 120000;
inline constexpr UINT kClosePollInterval = 1000;
inline constexpr float kTooltipWidthDips = 320;
inline constexpr float kWorkAreaReserveDips = 28;
inline constexpr float kBottomMarginDips = 12;

// DIPs times the DPI scale, to whole pixels.
inline int Round(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace corvane::window_detail
