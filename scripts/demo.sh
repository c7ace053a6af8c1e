#!/usr/bin/env bash
# The main job: builds the Manager and runs it under Wine, on this display, or under
# Xvfb with a screenshot saved (its path is printed) when there is no display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/scripts/bootstrap.sh"

build_native
build_windows

export WINEPREFIX="$build/demo/wine-prefix" WINEDEBUG=-all
mkdir -p "$build/demo"
"$root/tools/wine/prepare-prefix.sh"
exe="$build/windows/app/TovalinManager.exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting Tovalin Manager on $DISPLAY; close its window to end the demo."
  "$root/tools/wine/run-in-prefix.sh" "$exe"
  exit 0
fi

start_virtual_display
trap 'wineserver -k 2>/dev/null || true; stop_virtual_display' EXIT
"$root/tools/wine/run-in-prefix.sh" "$exe" &
sleep "${CORVANE_DEMO_SECONDS:-8}"
shot="$build/demo/screenshot.png"
import -window root "$shot"
echo "No display: ran Tovalin Manager under Xvfb. Screenshot: $shot"
