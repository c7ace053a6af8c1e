#!/usr/bin/env bash
# Makes the Wine prefix named by WINEPREFIX once: boots it and maps the Windows UI
# font names onto fonts the host has, so text draws. Safe to call from parallel tests.
#
# When the environment names them, it also
#   CORVANE_TAR_EXE                  copies this tar.exe into the prefix's System32
#                                    (Wine has none; the Manager unpacks zip archives with it)
#   CORVANE_TEST_CA_DER and          makes the prefix trust this CA certificate (DER) by
#   CORVANE_TRUST_CERTIFICATE_EXE    running the trust-certificate.exe helper in it, so WinHTTP
#                                    there accepts the local test release service
# Each step has its own check, so a prefix prepared before a step existed (or with an
# older tar.exe or CA) gets it on the next call, and a prepared one costs nothing.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to prepare}"
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
mkdir -p "$(dirname "$WINEPREFIX")"
# The lock is held on descriptor 9; every Wine command below closes it for its
# children, or a wineserver started here would hold the lock for as long as it runs
# and the next call would wait for ever.
exec 9>"$WINEPREFIX.lock"
flock 9

loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine

boot_and_map_fonts() {
  wineboot -i >/dev/null 2>&1 9>&- || true
  replace() { wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1 9>&-; }
  replace 'Segoe UI' 'DejaVu Sans'
  replace 'Segoe UI Variable' 'DejaVu Sans'
  replace 'Segoe UI Semibold' 'DejaVu Sans'
  replace 'Yu Gothic UI' 'Noto Sans CJK JP'
  replace 'Malgun Gothic' 'Noto Sans CJK KR'
  replace 'Microsoft YaHei UI' 'Noto Sans CJK SC'
  replace 'Microsoft JhengHei UI' 'Noto Sans CJK TC'
  wineserver -w
  touch "$WINEPREFIX/.corvane-ready"
}

# Copied whenever the prefix's copy differs, through a temporary name so that a
# program never starts a half-written tar.exe.
install_tar_exe() {
  local source="$CORVANE_TAR_EXE" target="$WINEPREFIX/drive_c/windows/system32/tar.exe"
  [ -f "$source" ] || { echo "prepare-prefix: CORVANE_TAR_EXE=$source does not exist" >&2; return 1; }
  cmp -s "$source" "$target" 2>/dev/null && return 0
  cp "$source" "$target.new"
  mv -f "$target.new" "$target"
}

# The marker holds the SHA-256 of the CA last imported, so a new CA is imported too.
trust_test_ca() {
  local der="$CORVANE_TEST_CA_DER" helper="${CORVANE_TRUST_CERTIFICATE_EXE:-}"
  local marker="$WINEPREFIX/.corvane-trusted-ca" digest
  [ -f "$der" ] || { echo "prepare-prefix: CORVANE_TEST_CA_DER=$der does not exist" >&2; return 1; }
  der="$(realpath "$der")"  # the Windows path below needs an absolute one
  if [ -z "$helper" ] || [ ! -f "$helper" ]; then
    echo "prepare-prefix: CORVANE_TRUST_CERTIFICATE_EXE must name the built trust-certificate.exe" >&2
    return 1
  fi
  digest="$(sha256sum "$der" | cut -d ' ' -f 1)"
  [ "$(cat "$marker" 2>/dev/null)" = "$digest" ] && return 0
  # Z: is the prefix's drive for the host's root folder.
  local windowsPath="Z:${der//\//\\}"
  "$loader" "$helper" "$windowsPath" </dev/null 9>&- || {
    echo "prepare-prefix: trusting $der in $WINEPREFIX failed" >&2
    return 1
  }
  echo "$digest" >"$marker"
}

[ -f "$WINEPREFIX/.corvane-ready" ] || boot_and_map_fonts
if [ -n "${CORVANE_TAR_EXE:-}" ]; then install_tar_exe; fi
if [ -n "${CORVANE_TEST_CA_DER:-}" ]; then trust_test_ca; fi
