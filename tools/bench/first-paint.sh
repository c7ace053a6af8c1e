#!/usr/bin/env bash
# Time from process start to the first finished paint, for the Manager and for a
# minimal Direct2D window (the floor), median of several runs each, under Wine; then
# the number of repaints the Manager makes over 10 idle seconds.
# Usage: tools/bench/first-paint.sh [RUNS]   (default 7; builds the Windows tree first)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
runs="${1:-7}"
build_native >/dev/null
build_windows >/dev/null
export WINEPREFIX="$build/bench/wine-prefix" WINEDEBUG=-all
mkdir -p "$build/bench"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display
  trap 'wineserver -k 2>/dev/null || true; stop_virtual_display' EXIT
fi
"$root/tools/wine/prepare-prefix.sh"
wineserver -p 2>/dev/null
run="$root/tools/wine/run-in-prefix.sh"
probe="$build/windows/bench/app/bench_first_paint.exe"
floor="$build/windows/bench/app/bench_first_paint_floor.exe"
report="$build/bench/first-paint.txt"

measure() {  # program idle-ms -> prints "first-ms idle-paints"
  rm -f "$report"
  "$run" "$1" "Z:${report}" "$2" >/dev/null 2>&1 || true
  awk '{print $2, $4}' "$report"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure "$floor" 0 >/dev/null  # warm the prefix and the file cache
manager_times=() floor_times=()
for _ in $(seq "$runs"); do
  manager_times+=("$(measure "$probe" 0 | cut -d' ' -f1)")
  floor_times+=("$(measure "$floor" 0 | cut -d' ' -f1)")
done
manager=$(printf '%s\n' "${manager_times[@]}" | median)
floor_ms=$(printf '%s\n' "${floor_times[@]}" | median)
echo "first finished paint, median of $runs runs under Wine:"
echo "  Tovalin Manager          ${manager} ms   (runs: ${manager_times[*]})"
echo "  minimal Direct2D window  ${floor_ms} ms   (runs: ${floor_times[*]})"
awk -v m="$manager" -v f="$floor_ms" 'BEGIN { printf "  ratio Manager / floor    %.2f\n", m / f }'
idle=$(measure "$probe" 10000 | cut -d' ' -f2)
echo "repaints of the idle Manager over 10 seconds (counted from one second after its first paint): ${idle}"
