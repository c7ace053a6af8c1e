#!/usr/bin/env bash
# Makes the Wine prefix named by WINEPREFIX once: boots it and maps the Windows UI
# font names onto fonts the host has, so text draws. Safe to call from parallel tests.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to prepare}"
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ -f "$WINEPREFIX/.corvane-ready" ]; then exit 0; fi
wineboot -i >/dev/null 2>&1 || true
replace() { wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
replace 'Segoe UI' 'DejaVu Sans'
replace 'Segoe UI Variable' 'DejaVu Sans'
replace 'Segoe UI Semibold' 'DejaVu Sans'
replace 'Yu Gothic UI' 'Noto Sans CJK JP'
replace 'Malgun Gothic' 'Noto Sans CJK KR'
replace 'Microsoft YaHei UI' 'Noto Sans CJK SC'
replace 'Microsoft JhengHei UI' 'Noto Sans CJK TC'
wineserver -w
touch "$WINEPREFIX/.corvane-ready"
