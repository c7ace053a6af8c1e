#!/usr/bin/env bash
# The longest time one message holds the UI thread during a batch install into five
# Illustrators under Wine, beside the cost of one RefreshIllustrators in the same run,
# on a desktop of about a hundred processes, against the local release service.
#
#   tools/bench/ui-thread.sh [--runs N] [--idle N] [--installations N]
#                            [--windows-build DIR] [--native-build DIR] [--port N]
#
# Builds the native tools and the Windows tree first (build/native and build/windows,
# whose service address is https://localhost:8443). With --windows-build and
# --native-build, uses those configured build folders instead (the Windows targets it
# needs are built there; the native one must hold the signing tool and the service);
# --port must then match the Windows build's TOVALIN_SERVICE_BASE.
# Publishes release 1.2.0 of the stand-in plug-in, starts the service, starts N idle
# processes (94 by default, about 100 with Wine's own) in the build folder's own
# prefix (or CORVANE_BENCH_PREFIX when set), runs bench_ui_thread.exe and ends everything it started. Needs an X display
# for Wine; starts a virtual one when DISPLAY is not set.
set -euo pipefail
# shellcheck source=../../scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

runs=3
idle=94
installations=5
windows=""
native=""
port=8443
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --idle) idle="${2:?--idle needs a number}"; shift 2 ;;
    --installations) installations="${2:?--installations needs a number}"; shift 2 ;;
    --windows-build) windows="${2:?--windows-build needs a folder}"; shift 2 ;;
    --native-build) native="${2:?--native-build needs a folder}"; shift 2 ;;
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--idle N] [--installations N] [--windows-build DIR] [--native-build DIR] [--port N]" >&2; exit 2 ;;
  esac
done

# Wine wants absolute paths.
[ -z "$windows" ] || windows="$(cd "$windows" && pwd)"
[ -z "$native" ] || native="$(cd "$native" && pwd)"
if [ -z "$native" ]; then
  build_native >/dev/null
  native="$build/native"
fi
if [ -z "$windows" ]; then
  build_windows >/dev/null
  windows="$build/windows"
fi
cmake --build "$windows" -j "$jobs" --target corvane_fixtures bench_ui_thread trust-certificate >/dev/null
build_test_tar_exe >/dev/null
make_test_certificates >/dev/null

work="$windows/bench-ui-thread"
rm -rf "$work" && mkdir -p "$work" && echo normal >"$work/scenario"
export WINEPREFIX="${CORVANE_BENCH_PREFIX:-$windows/bench-ui-thread-prefix}" WINEDEBUG=-all
export CORVANE_TAR_EXE="$build/tools/tar.exe" CORVANE_TEST_CA_DER="$build/test-tls/ca.der"
export CORVANE_TRUST_CERTIFICATE_EXE="$windows/tools/wine/trust-certificate.exe"
loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine
started=()
stop_started() {
  [ ${#started[@]} -eq 0 ] || kill "${started[@]}" 2>/dev/null || true
  stop_virtual_display
}
trap stop_started EXIT
[ -n "${DISPLAY:-}" ] || start_virtual_display
"$root/tools/wine/prepare-prefix.sh"

# Release 1.2.0 of the stand-in plug-in for every generation, addressed to this port.
source_folder="$work/release.source"
for generation in 2025 2026 2027; do
  mkdir -p "$source_folder/$generation"
  cp "$windows/tests/win/fixtures/plugin-current/Tovalin.aip" "$source_folder/$generation/"
done
"$native/tools/signing/tovalin-sign" release "$build/test-keys/release.secret" "$source_folder" \
  "$work/release" "https://localhost:$port" 1.2.0 >/dev/null

"$native/tools/release-service/tovalin-release-service" --port "$port" \
  --cert "$build/test-tls/server.pem" --key "$build/test-tls/server.key" \
  --secret "$build/test-keys/release.secret" --release "$work/release" --scenario-file "$work/scenario" \
  >"$work/service-log" 2>&1 &
started+=("$!")
for _ in $(seq 1 100); do
  grep -q "listening on" "$work/service-log" 2>/dev/null && break
  sleep 0.1
done
grep -q "listening on" "$work/service-log" || { cat "$work/service-log" >&2; exit 1; }

for _ in $(seq 1 "$idle"); do
  "$loader" "$windows/tests/win/fixtures/idle/IdleProcess.exe" 900 >/dev/null 2>&1 &
  started+=("$!")
done
# Wine starts processes slowly: give them time to be in the process list.
sleep $((idle / 8 + 8))

"$root/tools/wine/run-in-prefix.sh" "$windows/bench/controller/bench_ui_thread.exe" \
  --installations "$installations" --runs "$runs"
