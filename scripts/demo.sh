#!/usr/bin/env bash
# The main job: builds the Manager and runs it under Wine in a prefix of its own, on
# this display, or under Xvfb when there is none: then it takes a screenshot of the
# window in the light and in the dark theme and prints their paths.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/scripts/bootstrap.sh"

build_native
build_windows

build_test_tar_exe
make_test_certificates

# The prefix has tar.exe and trusts the local release service's test CA (only there).
export WINEPREFIX="$build/demo/wine-prefix" WINEDEBUG=-all
export CORVANE_TAR_EXE="$build/tools/tar.exe" CORVANE_TEST_CA_DER="$build/test-tls/ca.der"
export CORVANE_TRUST_CERTIFICATE_EXE="$build/windows/tools/wine/trust-certificate.exe"
mkdir -p "$build/demo"
"$root/tools/wine/prepare-prefix.sh"

# The release the Manager finds: 1.2.0 of the stand-in plug-in, signed with this build's key.
service="$build/demo/release-service"
rm -rf "$service" && mkdir -p "$service" && echo normal >"$service/scenario"
publish_test_release "$service/release" "$build/windows/tests/win/fixtures/plugin-current/Tovalin.aip" 1.2.0
start_release_service "$service/release" "$service/scenario"
trap stop_release_service EXIT
exe="$build/windows/app/TovalinManager.exe"
run="$root/tools/wine/run-in-prefix.sh"

set_theme() {  # 1 light, 0 dark
  wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    /v AppsUseLightTheme /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting Tovalin Manager on $DISPLAY; close its window to end the demo."
  "$run" "$exe"
  exit 0
fi

start_virtual_display
trap 'wineserver -k 2>/dev/null || true; stop_release_service; stop_virtual_display' EXIT

# Shows the Manager in one theme and saves a screenshot of its window.
screenshot() {  # theme-value name
  set_theme "$1"
  "$run" "$exe" >/dev/null 2>&1 &
  local window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name 'Tovalin Manager' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  local shot="$build/demo/tovalin-manager-$2.png"
  # The window's own pixels come from the screen: Wine draws it there, not in the X
  # window. Its size follows its page and the first paint under Wine's software
  # Direct2D takes a second or two, so look again until the window shows something.
  for _ in $(seq 1 40); do
    sleep 0.5
    local geometry=""
    if [ -n "$window" ]; then
      geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | awk -F= '
        /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2}
        END {if (w > 0 && h > 0) printf "%dx%d+%d+%d", w, h, x, y}')
    fi
    if [ -n "$geometry" ]; then
      import -window root -crop "$geometry" +repage "$shot"
    else
      import -window root "$shot"
    fi
    [ "$(convert "$shot" -format '%[fx:mean>0.02]' info:)" = 1 ] && break
  done
  # A window that never showed in its own rectangle: keep the whole screen instead.
  [ "$(convert "$shot" -format '%[fx:mean>0.02]' info:)" = 1 ] || import -window root "$shot"
  wineserver -k 2>/dev/null || true
  echo "$shot"
}

light=$(screenshot 1 light)
dark=$(screenshot 0 dark)
set_theme 1
echo "No display: ran Tovalin Manager under Xvfb."
echo "Screenshot, light theme: $light"
echo "Screenshot, dark theme:  $dark"
