#!/usr/bin/env bash
# The main job: builds the Manager and runs it under Wine on a computer of its own (a
# prefix with three stand-in Illustrators) against the local release service, through
# set-up, install, an update to a newer release and the removal.
#
# On a display you click through it; the script says what to do next, publishes the
# newer release when you press Enter here, and prints what is on disk after each stage.
# Without a display the script drives the same story under Xvfb with the keyboard alone
# (Tab and Enter through xdotool), saves a screenshot of each stage and prints its path
# with what is on disk then (plug-in files, backups, installs.json).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$root/tests/e2e/lib.sh"
"$root/scripts/bootstrap.sh"

build_native
build_windows
build_test_tar_exe
make_test_certificates

export E2E_WINDOWS_BUILD="$build/windows"
demo="$build/demo"
shots="$demo/screenshots"
mkdir -p "$demo" "$shots"
rm -f "$shots"/*.png

# The prefix has tar.exe and trusts the local release service's test CA (only there).
export WINEPREFIX="$demo/wine-prefix" WINEDEBUG=-all
export CORVANE_TAR_EXE="$build/tools/tar.exe" CORVANE_TEST_CA_DER="$build/test-tls/ca.der"
export CORVANE_TRUST_CERTIFICATE_EXE="$build/windows/tools/wine/trust-certificate.exe"

on_display=0
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then on_display=1; else start_virtual_display; fi
if release_service_port_taken; then
  echo "Another local release service already listens on port 8443; stop it first." >&2
  exit 1
fi

"$root/tools/wine/prepare-prefix.sh"
wineserver -p 2>/dev/null || true
finish() {
  wineserver -k 2>/dev/null || true
  stop_release_service
  [ "$on_display" = 1 ] || stop_virtual_display
}
trap finish EXIT

# A fresh computer: nothing of the Manager's, and three Illustrators.
e2e_fresh_computer
e2e_three_illustrators
echo "Illustrators in the prefix $WINEPREFIX:"
echo "  $e2e_ai2025 (Tovalin under its older name, Corvane.aip 0.9.0)"
echo "  $e2e_beta (found through the uninstall list)"
echo "  $e2e_ai2024 (a folder the user added; no release serves it)"

# Release 1.2.0 of the stand-in plug-in, built and signed by the signing tool with this
# build's key; the service reads its folder afresh on every request.
service="$demo/release-service"
rm -rf "$service" && mkdir -p "$service" && echo normal >"$service/scenario"
publish_test_release "$service/release" "$build/windows/tests/win/fixtures/plugin-current/Tovalin.aip" 1.2.0
start_release_service "$service/release" "$service/scenario"
echo "Release 1.2.0 served from $service/release at https://localhost:8443"

# The Manager as a user downloads it.
downloads="$(e2e_profile)/Downloads"
mkdir -p "$downloads"
cp "$(e2e_exe)" "$downloads/TovalinManager.exe"

stage=0
# Prints a stage's title, its screenshot (without a display) and what is on disk.
show_stage() {
  stage=$((stage + 1))
  echo
  echo "== $stage. $1"
  if [ "$on_display" = 0 ]; then
    echo "  screenshot: $(e2e_screenshot "$shots/$stage-$2.png")"
  fi
  e2e_show_disk
}

# Waits for a condition the user brings about on a display (minutes), or the keys
# bring about without one (seconds).
await() {  # DESCRIPTION COMMAND...
  local seconds=90
  [ "$on_display" = 1 ] && seconds=900
  e2e_wait "$seconds" "$@"
}

instruct() { if [ "$on_display" = 1 ]; then echo ">> $*"; fi; }

publish_newer() {
  publish_test_release "$service/release" "$build/windows/tests/win/fixtures/plugin-newer/Tovalin.aip" 1.3.0
  echo "Release 1.3.0 published in $service/release"
}

# 1. The first start from the download folder opens on the set-up page.
e2e_start_window --program "$downloads/TovalinManager.exe"
show_stage "set-up page (the Manager started from $downloads)" setup-page

# 2. and 3. Install into the two Illustrators the release serves.
instruct "Click \"Install Tovalin 1.2.0\"."
if [ "$on_display" = 0 ]; then
  e2e_keys shift+Tab Return  # the set-up page's last widget is its install button
  show_stage "installing" installing
fi
await "both install records" e2e_records_are 2
e2e_wait 30 "the installed Manager" test -f "$(e2e_installed_exe)"
e2e_settle
show_stage "installed page" installed-page

instruct "Click \"Done\"; the demo then starts the installed Manager."
[ "$on_display" = 1 ] || e2e_keys shift+Tab Return  # "Done", the installed page's last widget
await "the Manager to close" e2e_process_gone "$manager_pid"

# 4. The installed copy starts on the main page; a newer release appears.
e2e_start_window --program "$(e2e_installed_exe)"
note="$(e2e_data_folder)/update-ready.txt"
if [ "$on_display" = 1 ]; then
  read -r -p ">> Press Enter here to publish Tovalin 1.3.0 on the release service. " _
  publish_newer
  instruct "Click \"Check for updates\" at the bottom of the window."
else
  publish_newer
  e2e_keys shift+Tab shift+Tab Return  # "Check for updates", just before "Contact support"
fi
await "the update offered (update-ready.txt)" test -s "$note"
e2e_settle
show_stage "main page with the update offered (note for the plug-in: $note)" update-offered

# 5. "Update all".
instruct "Click \"Update all\"."
[ "$on_display" = 1 ] || e2e_keys Tab Tab Tab Tab Return  # after Language, Minimize and Close
await "both Illustrators at 1.3.0" e2e_recorded_is "Adobe Illustrator 2025" 1.3.0
await "the beta at 1.3.0" e2e_recorded_is "Adobe Illustrator (Beta)" 1.3.0
e2e_settle
show_stage "after \"Update all\" (each 1.2.0 in its backup)" after-update-all

# 6. The removal of everything.
instruct "Click \"Remove Tovalin from this computer\" and confirm with \"Remove\"."
if [ "$on_display" = 0 ]; then
  # After "Update all" the focus moved on to a card; a new start gives a page without
  # focus, from which the keys below count back from the end.
  wineserver -k 2>/dev/null || true
  wait "$manager_pid" 2>/dev/null || true  # ended by the line above
  wineserver -p 2>/dev/null || true
  e2e_start_window --program "$(e2e_installed_exe)"
  e2e_keys shift+Tab shift+Tab shift+Tab Return  # before "Check for updates" and "Contact support"
  e2e_wait 30 "the confirmation" e2e_has_dialog
  e2e_keys_to "$(e2e_dialog_window)" shift+Tab Return  # "Remove"; "Cancel" is the default
fi
await "the plug-in files removed" eval '[ ! -e "$(e2e_plugin_in "$e2e_ai2025")" ] && [ ! -e "$(e2e_plugin_in "$e2e_beta")" ]'
e2e_settle
show_stage "after the removal" removed

instruct "Close the window; the Manager then removes its installed copy."
[ "$on_display" = 1 ] || e2e_keys Return  # the focus moved to the result's "Close", which closes the window
await "the Manager to close" e2e_process_gone "$manager_pid"
e2e_wait 30 "the installed Manager to go" eval '[ ! -e "$(e2e_installed_exe)" ]' || true
echo
echo "== $((stage + 1)). after the Manager closed"
e2e_show_disk
if [ "$on_display" = 0 ]; then
  echo
  echo "No display: ran the story under Xvfb; screenshots in $shots"
fi
