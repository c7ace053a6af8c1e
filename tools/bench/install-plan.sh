#!/usr/bin/env bash
# One update plan (build, write, parse, run, record) on the real file system under
# Wine, beside the same folder creations, moves and copy done directly (the floor).
# Usage: tools/bench/install-plan.sh   (builds the Windows tree first)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
build_native >/dev/null
build_windows >/dev/null
export WINEPREFIX="$build/bench/wine-prefix" WINEDEBUG=-all
mkdir -p "$build/bench"
"$root/tools/wine/prepare-prefix.sh"
"$root/tools/wine/run-in-prefix.sh" "$build/windows/bench/installer/bench_installer.exe"
