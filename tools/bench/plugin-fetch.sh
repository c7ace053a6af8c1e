#!/usr/bin/env bash
# One 50 MiB release archive fetched, checked, written and unpacked by FetchPluginFile
# under Wine, beside the floor (a bare WinHTTP loop into one buffer, the write and
# tar.exe run directly), against the local release service; then the peak private
# memory of each in a process of its own; then how long a download that never
# completes holds the batch (the slow-drip scenario, skipped with --no-slow-drip).
# Usage: tools/bench/plugin-fetch.sh [--runs N] [--size-mib N] [--no-slow-drip]
#   N alternating rounds (5 by default) on an archive of --size-mib MiB (50). Builds the
#   native tools and the Windows tree first. Runs in CORVANE_BENCH_PREFIX when set,
#   otherwise in build/bench/wine-prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
runs=5
size_mib=50
slow_drip=1
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --size-mib) size_mib="${2:?--size-mib needs a number}"; shift 2 ;;
    --no-slow-drip) slow_drip=0; shift ;;
    *) echo "usage: $0 [--runs N] [--size-mib N] [--no-slow-drip]" >&2; exit 2 ;;
  esac
done
build_native >/dev/null
build_windows >/dev/null
build_test_tar_exe >/dev/null
make_test_certificates >/dev/null
work="$build/bench/plugin-fetch"
rm -rf "$work" && mkdir -p "$work" && echo normal >"$work/scenario"
head -c $((size_mib * 1024 * 1024)) /dev/urandom >"$work/Tovalin.aip"
publish_test_release "$work/release" "$work/Tovalin.aip" 1.2.0
export WINEPREFIX="${CORVANE_BENCH_PREFIX:-$build/bench/wine-prefix}" WINEDEBUG=-all
export CORVANE_TAR_EXE="$build/tools/tar.exe" CORVANE_TEST_CA_DER="$build/test-tls/ca.der"
export CORVANE_TRUST_CERTIFICATE_EXE="$build/windows/tools/wine/trust-certificate.exe"
"$root/tools/wine/prepare-prefix.sh"
start_release_service "$work/release" "$work/scenario"
trap stop_release_service EXIT
program="$build/windows/bench/releases/bench_plugin_fetch.exe"
"$root/tools/wine/run-in-prefix.sh" "$program" time "$runs"
# Peak resident size of one run in a process of its own, less that of a run that only
# checks the release (Wine's own share).
peak_kib() { /usr/bin/time -f "%M" -o "$work/peak" "$root/tools/wine/run-in-prefix.sh" "$program" "$1" >/dev/null; cat "$work/peak"; }
baseline=$(peak_kib baseline)
for mode in memory floor; do
  peak=$(peak_kib "$mode")
  echo "$mode: peak resident $(( (peak - baseline) / 1024 )) MiB above a release check alone (archive ${size_mib} MiB)"
done
# A service that sends a byte a second: the download must end at its deadline (about
# two minutes here), not hold the batch for ever. The test run's single pass skips it:
# the deadline itself is checked by the Windows tests.
if [ $slow_drip -eq 1 ]; then
  echo slow-drip >"$work/scenario"
  "$root/tools/wine/run-in-prefix.sh" "$program" slow-drip
fi
