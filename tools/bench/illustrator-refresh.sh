#!/usr/bin/env bash
# Measures one model refresh's Illustrator discovery under Wine on a desktop of about a
# hundred processes, beside the floor: the system reads that one refresh cannot avoid,
# each done once with bare Win32 calls in the same run.
#
#   tools/bench/illustrator-refresh.sh [--runs N] [--idle N]
#
# Uses the Windows tree of the tests (build/windows, built first: it holds the stand-ins
# and the benchmark), lays out ten installations in a prefix of its own
# (build/windows/bench-illustrator-prefix, or CORVANE_BENCH_PREFIX when set, which is
# cleaned up again afterwards) with make-illustrator-prefix.sh --preset bench, starts
# three of the stand-in Illustrators and N idle processes (94 by default, about 100
# with Wine's own), runs bench_illustrator_refresh.exe, and ends the processes it
# started. Needs an X display for the stand-ins' windows; starts a virtual one when
# DISPLAY is not set.
set -euo pipefail
# shellcheck source=../../scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

runs=15
idle=94
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --idle) idle="${2:?--idle needs a number}"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--idle N]" >&2; exit 2 ;;
  esac
done

build_native >/dev/null
build_windows >/dev/null
out="$build/windows"

export WINEPREFIX="${CORVANE_BENCH_PREFIX:-$out/bench-illustrator-prefix}" WINEDEBUG=-all
[ -n "${DISPLAY:-}" ] || start_virtual_display
"$root/tools/fixtures/make-illustrator-prefix.sh" --fixtures "$out/tests/win/fixtures" --reset --preset bench

loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine
started=()
stop_started() {
  [ ${#started[@]} -eq 0 ] || kill "${started[@]}" 2>/dev/null || true
  # A prefix lent by the caller gets back without the installations laid out here.
  if [ -n "${CORVANE_BENCH_PREFIX:-}" ]; then
    "$root/tools/fixtures/make-illustrator-prefix.sh" --fixtures "$out/tests/win/fixtures" --reset >/dev/null 2>&1 || true
  fi
  stop_virtual_display
}
trap stop_started EXIT
start() {
  "$loader" "$@" >/dev/null 2>&1 &
  started+=("$!")
}

program='Support Files\Contents\Windows\Illustrator.exe'
start "C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\$program" --lifetime 900
start "C:\\Design\\Illustrator 2020\\$program" --lifetime 900
start "D:\\Apps\\Illustrator Beta\\$program" --lifetime 900
for _ in $(seq 1 "$idle"); do start "$out/tests/win/fixtures/idle/IdleProcess.exe" 900; done
# Wine starts processes slowly: give them time to be in the process list.
sleep $((idle / 8 + 8))

"$root/tools/wine/run-in-prefix.sh" "$out/bench/illustrator/bench_illustrator_refresh.exe" --runs "$runs"
