#!/usr/bin/env bash
# Time from process start to the first finished paint, for the Manager and for a
# minimal Direct2D window (the floor), median of several runs each, under Wine, with
# the timeline of both starts (each milestone's median time since process creation);
# then the number of repaints the Manager makes over 10 idle seconds.
# Usage: tools/bench/first-paint.sh [--runs N] [--idle-ms N]
#   N runs of each (21 by default); the idle repaints are counted over --idle-ms (10000).
# Builds the Windows tree first. Runs in CORVANE_BENCH_PREFIX when set (a prepared
# prefix), otherwise in build/bench/wine-prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
runs=21
idle_ms=10000
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --idle-ms) idle_ms="${2:?--idle-ms needs a number}"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--idle-ms N]" >&2; exit 2 ;;
  esac
done
build_native >/dev/null
build_windows >/dev/null
export WINEPREFIX="${CORVANE_BENCH_PREFIX:-$build/bench/wine-prefix}" WINEDEBUG=-all
mkdir -p "$build/bench"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display
  trap 'wineserver -k 2>/dev/null || true; stop_virtual_display' EXIT
fi
"$root/tools/wine/prepare-prefix.sh"
wineserver -p 2>/dev/null || true  # already running when the caller keeps one up
run="$root/tools/wine/run-in-prefix.sh"
probe="$build/windows/bench/app/bench_first_paint.exe"
floor="$build/windows/bench/app/bench_first_paint_floor.exe"
report="$build/bench/first-paint.txt"

measure() {  # program idle-ms [timeline-file] -> prints "first-ms idle-paints"; fails when nothing was painted
  rm -f "$report"
  "$run" "$1" "Z:${report}" "$2" >/dev/null 2>&1 || true
  awk '$1 == "first-paint-ms" && $2 > 0 {print $2, $4; painted = 1} END {exit !painted}' "$report" 2>/dev/null || {
    echo "$(basename "$1") painted nothing" >&2
    return 1
  }
  # "milestone <ms> <name...>" -> "<name>\t<ms>"
  if [ -n "${3:-}" ]; then
    awk '$1 == "milestone" {ms = $2; $1 = ""; $2 = ""; sub(/^ +/, ""); print $0 "\t" ms}' "$report" >>"$3"
  fi
}

# The median time of each milestone over the runs, in the order they are reached, and
# the step from the one before.
timeline() {  # title timeline-file
  echo "$1 (median ms since process creation, step from the milestone before):"
  awk -F'\t' '
    !($1 in n) { order[++names] = $1 }
    { n[$1]++; v[$1, n[$1]] = $2 }
    END {
      previous = 0
      for (i = 1; i <= names; i++) {
        name = order[i]; count = n[name]
        for (a = 1; a <= count; a++) sorted[a] = v[name, a]
        for (a = 2; a <= count; a++) {
          x = sorted[a]
          for (b = a - 1; b >= 1 && sorted[b] > x; b--) sorted[b + 1] = sorted[b]
          sorted[b + 1] = x
        }
        m = (count % 2) ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
        printf "  %8.1f  %+8.1f  %s\n", m, m - previous, name
        previous = m
      }
    }' "$2"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

manager_timeline="$build/bench/first-paint-timeline-manager.txt"
floor_timeline="$build/bench/first-paint-timeline-floor.txt"
rm -f "$manager_timeline" "$floor_timeline"
measure "$floor" 0 >/dev/null  # warm the prefix and the file cache
manager_times=() floor_times=()
for _ in $(seq "$runs"); do
  one=$(measure "$probe" 0 "$manager_timeline") || exit 1
  manager_times+=("${one%% *}")
  one=$(measure "$floor" 0 "$floor_timeline") || exit 1
  floor_times+=("${one%% *}")
done
manager=$(printf '%s\n' "${manager_times[@]}" | median)
floor_ms=$(printf '%s\n' "${floor_times[@]}" | median)
echo "first finished paint, median of $runs runs under Wine:"
echo "  Tovalin Manager          ${manager} ms   (runs: ${manager_times[*]})"
echo "  minimal Direct2D window  ${floor_ms} ms   (runs: ${floor_times[*]})"
awk -v m="$manager" -v f="$floor_ms" 'BEGIN { printf "  ratio Manager / floor    %.2f\n", m / f }'
timeline "timeline of the Manager's start" "$manager_timeline"
timeline "timeline of the minimal Direct2D window's start" "$floor_timeline"
one=$(measure "$probe" "$idle_ms") || exit 1
echo "repaints of the idle Manager over ${idle_ms} ms (counted from one second after its first paint): ${one#* }"
