#!/usr/bin/env bash
# Builds the benchmarks and runs them: the native ones, then the Windows ones under Wine
# (tools/bench/). Each prints its figures beside its floor; none of them is a pass/fail
# test, but a benchmark whose work fails prints no figure and exits non-zero.
#
#   scripts/bench.sh           a release build (build/bench, no sanitizers), full rounds
#   scripts/bench.sh --once    every benchmark once with its fewest rounds, from the test
#                              builds (build/native, build/windows): the test run uses it
#                              so that no benchmark stops building or working unseen;
#                              its figures mean nothing
# The exit code is 0 only when every benchmark ran through.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
once=0
case "${1:-}" in
  --once) once=1 ;;
  "") ;;
  *) echo "usage: $0 [--once]" >&2; exit 2 ;;
esac
"$root/scripts/bootstrap.sh" || exit 1

if [ $once -eq 1 ]; then
  build_native >/dev/null || exit 1
  native="$build/native"
else
  cmake -S "$root" -B "$build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_BENCHMARKS=ON \
    -DCORVANE_BUILD_TESTS=OFF >/dev/null && cmake --build "$build/bench" -j "$jobs" || exit 1
  native="$build/bench"
fi

failed=()
run() {  # name command...
  echo "== $1"
  shift
  "$@" || failed+=("$name")
}

for program in $(find "$native/bench" -type f -name 'bench_*' -perm -u+x | sort); do
  name=$(basename "$program")
  arguments=()
  if [ $once -eq 1 ]; then
    case "$name" in
      bench_service) arguments=(--runs 1 --hash-mib 8 --parses 1) ;;
      *) arguments=(--benchmark_min_time=0) ;;  # Google Benchmark programs
    esac
  fi
  run "$name" "$program" "${arguments[@]}"
done

# Windows benchmarks, each with the arguments of its fewest rounds for --once.
windows_benchmarks=(
  "first-paint|--runs 1 --idle-ms 0"
  "install-plan|--runs 1"
  "illustrator-refresh|--runs 1 --idle 0"
  "plugin-fetch|--runs 1 --size-mib 1 --no-slow-drip"
  "ui-thread|--runs 1 --idle 0 --installations 2"
  "page-layout|--runs 3"
)
for entry in "${windows_benchmarks[@]}"; do
  name="${entry%%|*}"
  arguments=()
  [ $once -eq 1 ] && read -r -a arguments <<<"${entry#*|}"
  run "$name (under Wine)" "$root/tools/bench/$name.sh" "${arguments[@]}"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "== benchmarks that did not run through: ${failed[*]}"
  exit 1
fi
echo "== every benchmark ran through"
