#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own (WINEPREFIX, set by the
# build for its tests; made on first use), so that nothing depends on a prefix of the machine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
: "${WINEPREFIX:?WINEPREFIX must name the prefix to use}"
export WINEPREFIX WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
"$here/prepare-prefix.sh"
# The 64-bit loader directly: plain "wine" warns about a missing 32-bit half on every start.
loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader=wine
exec "$loader" "$@"
