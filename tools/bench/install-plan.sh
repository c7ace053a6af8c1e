#!/usr/bin/env bash
# One update plan (build, write, parse, run, record) on the real file system under
# Wine, beside the same folder creations, moves and copy done directly (the floor).
# Usage: tools/bench/install-plan.sh [--runs N]   (N rounds, 31 by default; builds the
# Windows tree first). Runs in CORVANE_BENCH_PREFIX when set, otherwise in
# build/bench/wine-prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
arguments=()
case "${1:-}" in
  --runs) arguments=(--runs "${2:?--runs needs a number}") ;;
  "") ;;
  *) echo "usage: $0 [--runs N]" >&2; exit 2 ;;
esac
build_native >/dev/null
build_windows >/dev/null
export WINEPREFIX="${CORVANE_BENCH_PREFIX:-$build/bench/wine-prefix}" WINEDEBUG=-all
mkdir -p "$build/bench"
"$root/tools/wine/prepare-prefix.sh"
"$root/tools/wine/run-in-prefix.sh" "$build/windows/bench/installer/bench_installer.exe" "${arguments[@]}"
