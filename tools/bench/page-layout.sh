#!/usr/bin/env bash
# Lays out the main page with twelve cards under Wine, beside measuring its texts with
# DirectWrite alone (the floor), in one run, and prints both medians and their ratio.
#
#   tools/bench/page-layout.sh [--runs N] [--windows-build DIR]
#
# Builds the Windows tree first (build/windows) unless --windows-build names a
# configured build folder. Uses the build folder's own prefix (or CORVANE_BENCH_PREFIX); needs an X display for
# Wine and starts a virtual one when DISPLAY is not set.
set -euo pipefail
# shellcheck source=../../scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

runs=200
windows=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --windows-build) windows="${2:?--windows-build needs a folder}"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--windows-build DIR]" >&2; exit 2 ;;
  esac
done
if [ -z "$windows" ]; then
  build_windows >/dev/null
  windows="$build/windows"
fi
windows="$(cd "$windows" && pwd)"
cmake --build "$windows" -j "$jobs" --target bench_page_layout >/dev/null

export WINEPREFIX="${CORVANE_BENCH_PREFIX:-$windows/bench-page-layout-prefix}" WINEDEBUG=-all
trap stop_virtual_display EXIT
[ -n "${DISPLAY:-}" ] || start_virtual_display
"$root/tools/wine/prepare-prefix.sh"
loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine
"$loader" "$windows/bench/ui/bench_page_layout.exe" "$runs" </dev/null
wineserver -k 2>/dev/null || true
