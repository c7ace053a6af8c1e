#!/usr/bin/env bash
# The end-to-end suite: the real TovalinManager.exe under Wine on an X display, against
# the local release service, driven with real keys (xdotool), checked on the disk and
# in the registry of its prefix. Ends with one summary line (passed, failed, duration);
# exits non-zero when any case failed.
#
# Usage: tests/e2e/run.sh [CASE...]     (case names: see the list at the end)
# Environment:
#   E2E_WINDOWS_BUILD  Windows build folder (default build/windows)
#   E2E_WORK           folder for the prefix, the release and the screenshots
#                      (default <Windows build>/e2e)
#   DISPLAY            a display to use; without one, Xvfb is started
# The local release service must not run yet: the suite starts its own on port 8443.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
source "$root/tests/e2e/lib.sh"

E2E_WINDOWS_BUILD="$(realpath "${E2E_WINDOWS_BUILD:-$build/windows}")"
export E2E_WINDOWS_BUILD
mkdir -p "${E2E_WORK:-$E2E_WINDOWS_BUILD/e2e}"
work="$(realpath "${E2E_WORK:-$E2E_WINDOWS_BUILD/e2e}")"
shots="$work/screenshots"
service="$work/release-service"
release="$service/release"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
export CORVANE_TAR_EXE="${CORVANE_TAR_EXE:-$build/tools/tar.exe}" CORVANE_TEST_CA_DER="${CORVANE_TEST_CA_DER:-$build/test-tls/ca.der}"
export CORVANE_TRUST_CERTIFICATE_EXE="$E2E_WINDOWS_BUILD/tools/wine/trust-certificate.exe"
fixtures="$(e2e_fixtures)"
current_plugin="$fixtures/plugin-current/Tovalin.aip"
newer_plugin="$fixtures/plugin-newer/Tovalin.aip"

ai2025="$e2e_ai2025"
beta="$e2e_beta"
ai2024="$e2e_ai2024"

# ---- checks: each prints what failed and makes the case fail -------------------------

case_failures=0
fail() {
  echo "  FAIL: $*"
  case_failures=$((case_failures + 1))
}
# A stage of a story that failed leaves the next stages nothing to stand on.
stage_passed() { [ "$case_failures" = 0 ]; }
check() {  # DESCRIPTION COMMAND...
  local description="$1"
  shift
  "$@" >/dev/null 2>&1 || fail "$description"
}
same_file() { cmp -s "$1" "$2"; }
no_file() { [ ! -e "$1" ]; }
plugin_in() { e2e_plugin_in "$1"; }
recorded_is() { e2e_recorded_is "$@"; }
records_are() { e2e_records_are "$1"; }
# The plug-in file of a backup of ILLUSTRATOR-FOLDER-NAME equals FILE.
backup_holds() { find "$(e2e_data_folder)/Backup/$1" -name "$(basename "$2")" -type f -exec cmp -s "$2" {} \; -print | grep -q .; }

# Starts the Manager and waits for its settled window; a window that never shows fails the case.
start_window() {
  e2e_start_window "$@" || { fail "the Manager's window did not show (arguments: $*)"; return 1; }
}

shot() {  # NAME: a screenshot of this stage, which must exist and hold a picture
  local file="$shots/$current_case-$1.png"
  e2e_screenshot "$file" >/dev/null
  [ -s "$file" ] || fail "no screenshot $file"
}

# ---- the computer and the service -----------------------------------------------------

three_illustrators() {
  e2e_fresh_computer
  e2e_three_illustrators
}

scenario() { echo "$1" >"$service/scenario"; }

publish() {  # PLUGIN VERSION: publishes into the folder the service serves
  publish_test_release "$release" "$1" "$2"
}

fresh_release() {
  rm -rf "$release" && mkdir -p "$release"
  publish "$current_plugin" 1.2.0
  scenario normal
}

installed_exe() { e2e_installed_exe; }

# Puts the Manager into its installed place as set-up would, so it starts on the main page.
install_manager_copy() {
  mkdir -p "$(e2e_installed_folder)"
  cp "$(e2e_exe)" "$(installed_exe)"
}

# Starts the stand-in Illustrator of 2025 for SECONDS and waits for its window; its
# process id is left in the caller's `illustrator`.
start_stand_in_2025() {
  local program
  program="$(e2e_unix_path "$ai2025")/Support Files/Contents/Windows/Illustrator.exe"
  "$e2e_loader" "$program" --lifetime "$1" </dev/null >/dev/null 2>&1 &
  illustrator=$!
  e2e_wait 30 "the stand-in Illustrator" eval '[ -n "$(e2e_windows_titled "Illustrator stand-in")" ]' || fail "no stand-in"
}

# ---- cases -------------------------------------------------------------------------

# 1. First start from a download folder, install into the two served Illustrators, then
# 2. a newer release: "Check for updates" offers it, "Update all" updates both,
# 8. a second start hands its check over; a hidden --check-update writes the update note, and
# 4. removal from one Illustrator through its card menu; "--uninstall" from the
#    installed copy then takes away what the Manager made, and nothing else.
case_first_start_update_and_uninstall() {
  three_illustrators
  fresh_release
  local downloads
  downloads="$(e2e_profile)/Downloads"
  mkdir -p "$downloads"
  cp "$(e2e_exe)" "$downloads/TovalinManager.exe"

  echo "  1. first start from $downloads"
  start_window --program "$downloads/TovalinManager.exe" || return
  shot setup-page
  check "nothing installed before the click" no_file "$(installed_exe)"
  e2e_keys shift+Tab Return  # the last widget of the set-up page: "Install Tovalin 1.2.0"
  e2e_wait 60 "two install records" records_are 2 || fail "the set-up install did not record two Illustrators"
  e2e_wait 30 "the installed Manager" test -f "$(installed_exe)"
  e2e_settle
  shot installed-page
  check "Illustrator 2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  check "the beta has 1.2.0" same_file "$(plugin_in "$beta")" "$current_plugin"
  check "installs.json: 2025 at 1.2.0" recorded_is "Adobe Illustrator 2025" 1.2.0
  check "the older plug-in file of 2025 is in its backup" backup_holds "Adobe Illustrator 2025" \
    "$fixtures/plugin-older/Corvane.aip"
  check "the older plug-in file left the Plug-ins folder" no_file "$(e2e_unix_path "$ai2025")/Plug-ins/Corvane.aip"
  check "Illustrator 2024 (not served) got nothing" no_file "$(plugin_in "$ai2024")"
  check "the installed Manager is this build" same_file "$(installed_exe)" "$(e2e_exe)"
  check "NOTICE.txt beside the installed Manager" test -s "$(e2e_installed_folder)/NOTICE.txt"
  local uninstall
  uninstall="$(e2e_reg_value "$e2e_uninstall_key" UninstallString)"
  [[ "$uninstall" == *'\AppData\Local\Programs\Tovalin\TovalinManager.exe" --uninstall' ]] ||
    fail "uninstall entry: UninstallString is '$uninstall'"
  # The installed page replaced the set-up page with the focus on its first action:
  # back over Close and Minimize to its last widget, "Done", which closes the window.
  e2e_keys shift+Tab shift+Tab shift+Tab Return
  e2e_wait_exit 30 || fail "\"Done\" on the installed page did not close the Manager"

  stage_passed || return
  echo "  2. a newer release: check for updates, then Update all"
  local note
  note="$(e2e_data_folder)/update-ready.txt"
  check "no update note while all is current" no_file "$note"
  start_window --program "$(installed_exe)" || return
  publish "$newer_plugin" 1.3.0
  e2e_keys shift+Tab shift+Tab Return  # footer: "Contact support" is last, "Check for updates" before it
  e2e_wait 30 "the update note after the check" test -s "$note" || fail "the check did not offer 1.3.0"
  e2e_settle
  shot update-offered
  e2e_keys Tab Tab Tab Tab Return  # after Language, Minimize and Close: "Update all"
  e2e_wait 60 "both records at 1.3.0" recorded_is "Adobe Illustrator 2025" 1.3.0 &&
    e2e_wait 30 "the beta at 1.3.0" recorded_is "Adobe Illustrator (Beta)" 1.3.0 || fail "Update all did not update both"
  e2e_settle
  shot after-update-all
  check "Illustrator 2025 has 1.3.0" same_file "$(plugin_in "$ai2025")" "$newer_plugin"
  check "the beta has 1.3.0" same_file "$(plugin_in "$beta")" "$newer_plugin"
  check "2025's 1.2.0 is in its backup" backup_holds "Adobe Illustrator 2025" "$current_plugin"
  check "the beta's 1.2.0 is in its backup" backup_holds "Adobe Illustrator (Beta)" "$current_plugin"
  check "the update note is gone once both are current" no_file "$note"

  stage_passed || return
  echo "  4. remove from Illustrator 2025 through its card menu"
  # A fresh start, so that the keys count from a page without focus again.
  e2e_stop_programs
  start_window --program "$(installed_exe)" || return
  # Backwards from the end: Contact support, Check for updates, Remove Tovalin, then the
  # 2025 card's menu button, the rightmost of its row.
  e2e_click_focused shift+Tab shift+Tab shift+Tab shift+Tab || fail "no card menu button found"
  e2e_wait 10 "the card menu" e2e_has_popup_menu || fail "the card menu did not open"
  xdotool key --delay 150 Up Return  # the menu's last item: "Remove"
  e2e_wait 10 "the confirmation" e2e_has_dialog || fail "no confirmation for the removal from one Illustrator"
  e2e_keys_to "$(e2e_dialog_window)" shift+Tab Return  # "Remove"; "Cancel" is the default
  e2e_wait 30 "2025's plug-in removed" no_file "$(plugin_in "$ai2025")" || fail "2025's plug-in was not removed"
  e2e_settle
  shot removed-from-one
  check "the beta keeps 1.3.0" same_file "$(plugin_in "$beta")" "$newer_plugin"
  check "2025's removed 1.3.0 is kept in its backup" backup_holds "Adobe Illustrator 2025" "$newer_plugin"
  check "installs.json no longer lists 2025" recorded_is "Adobe Illustrator 2025" ""
  check "installs.json still lists the beta" recorded_is "Adobe Illustrator (Beta)" 1.3.0
  e2e_keys Tab Tab Tab Return
  e2e_wait_exit 30 || fail "the Manager did not close"

  stage_passed || return
  echo "  8. a second start hands its opening over; a hidden --check-update writes the note"
  start_window --program "$(installed_exe)" || return
  local first="$manager_pid"
  publish "$newer_plugin" 1.4.0  # the same stand-in file, published as a later release
  check "no update note before the handed-over check" no_file "$note"
  e2e_start --program "$(installed_exe)" --check-update
  e2e_wait_exit 20 || fail "the second start did not end"
  check "the first Manager still runs" kill -0 "$first"
  check "exactly one Manager window" test "$(e2e_windows_titled 'Tovalin Manager' | wc -l)" = 1
  e2e_wait 30 "the running Manager's check" test -s "$note" || fail "the handed-over check wrote no update note"
  check "the note offers 1.4.0 to the beta" test "$(grep -c '^version=1.4.0$' "$note")" = 1
  manager_pid="$first"
  e2e_settle
  e2e_keys Tab Tab Tab Return  # the caption's close button
  e2e_wait_exit 30 || fail "the Manager did not close"
  rm -f "$note"
  e2e_start --program "$(installed_exe)" --check-update
  e2e_wait 60 "the update note" test -s "$note" || fail "--check-update wrote no update note"
  check "the hidden start shows no window" e2e_no_manager_window
  e2e_wait_exit 150 || fail "the hidden --check-update start did not close by itself"
  check "the note offers 1.4.0 to the beta" test "$(grep -c '^version=1.4.0$' "$note")" = 1

  stage_passed || return
  echo "  4. --uninstall from the installed copy"
  local keep
  keep="$(e2e_installed_folder)/my-notes.txt"
  echo "the user's own file" >"$keep"
  start_window --program "$(installed_exe)" --uninstall || return
  e2e_wait 30 "the remove-everything confirmation" e2e_has_dialog || { fail "no confirmation"; return; }
  e2e_keys_to "$(e2e_dialog_window)" shift+Tab Return  # "Cancel" is the default; "Remove" is before it
  e2e_wait 60 "the beta's plug-in removed" no_file "$(plugin_in "$beta")" || fail "the plug-in file was not removed"
  e2e_settle
  shot removed
  e2e_keys Tab Tab Tab Return
  e2e_wait_exit 30 || fail "the Manager did not close after the removal"
  e2e_wait 30 "the installed Manager to go" no_file "$(installed_exe)" || fail "the installed Manager is still there"
  check "the uninstall entry is gone" eval '! e2e_reg_key_exists "$e2e_uninstall_key"'
  check "the setting naming the installed Manager is gone" eval '! e2e_reg_value "$e2e_settings_key" Path'
  check "the folders the user added stay" e2e_reg_value "$e2e_settings_key" IllustratorFolders
  check "the user's file beside the Manager stays" test -f "$keep"
  check "the Illustrators stay" test -f "$(e2e_unix_path "$ai2025")/Support Files/Contents/Windows/Illustrator.exe"
  check "the beta's uninstall entry (not the Manager's) stays" \
    eval '"$e2e_loader" reg query "HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall" /s | grep -q "Adobe Illustrator (Beta)"'
}

# 3. A running Illustrator: the install waits; "close" closes it and the install goes on.
case_close_prompt() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  fresh_release
  install_manager_copy
  local illustrator
  start_stand_in_2025 120
  start_window --program "$(installed_exe)" || return
  # Backwards from the end: Contact support, Check for updates, Remove Tovalin, the card's Install.
  e2e_keys shift+Tab shift+Tab shift+Tab shift+Tab Return
  e2e_settle
  shot waiting-for-illustrator
  check "nothing installed while Illustrator runs" no_file "$(plugin_in "$ai2025")"
  check "the stand-in still runs" kill -0 "$illustrator"
  e2e_keys Return  # the focus moved to the prompt's close button when the prompt appeared
  e2e_wait 30 "the stand-in Illustrator to close" e2e_process_gone "$illustrator" || fail "Illustrator was not closed"
  e2e_wait 60 "the install after the close" test -f "$(plugin_in "$ai2025")" || fail "the install did not go on"
  check "2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  e2e_settle
  shot installed
  e2e_stop_programs
}

# 9. The set-up page's install while Illustrator runs: the page asks to close it; Cancel
#    leaves everything as it was and the install can be asked for again; "Close and
#    continue" closes Illustrator, then the Manager sets itself up and installs.
case_setup_close_prompt() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  fresh_release
  local downloads
  downloads="$(e2e_profile)/Downloads"
  mkdir -p "$downloads"
  cp "$(e2e_exe)" "$downloads/TovalinManager.exe"
  local illustrator
  start_stand_in_2025 180
  start_window --program "$downloads/TovalinManager.exe" || return

  echo "  Cancel"
  e2e_keys shift+Tab Return  # the set-up page's last widget: "Install Tovalin 1.2.0"
  # The prompt's wait turns a spinner, so its page never stays still: a few seconds
  # for it to be painted instead of the full settling time.
  e2e_settle 6 2>/dev/null
  shot asked-on-setup-page
  e2e_keys Tab Return  # the focus moved to the prompt's "Close and continue"; "Cancel" is next
  e2e_settle
  shot cancelled
  check "the stand-in still runs after Cancel" kill -0 "$illustrator"
  check "nothing installed after Cancel" no_file "$(plugin_in "$ai2025")"
  check "the Manager did not set itself up" no_file "$(installed_exe)"
  check "the window stays open" e2e_has_manager_window
  stage_passed || return

  echo "  Close and continue"
  e2e_keys Tab Return  # the prompt gone, the focus went on to the card's box: the install again
  e2e_settle 6 2>/dev/null  # the prompt again, with its spinner
  e2e_keys Return  # "Close and continue", where the focus went when the prompt appeared
  e2e_wait 30 "the stand-in Illustrator to close" e2e_process_gone "$illustrator" || fail "Illustrator was not closed"
  e2e_wait 60 "the install after the close" test -f "$(plugin_in "$ai2025")" || fail "the install did not go on"
  e2e_wait 30 "the installed Manager" test -f "$(installed_exe)" || fail "the Manager did not set itself up"
  check "2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  e2e_settle
  shot installed-page
  e2e_stop_programs
}

# 5. A hostile service: a bad signature and an older release are refused; nothing lands.
case_hostile_service() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  fresh_release
  scenario bad-signature
  install_manager_copy
  start_window --program "$(installed_exe)" || return
  shot bad-signature
  e2e_keys shift+Tab shift+Tab shift+Tab shift+Tab Return  # the card's Install, were a release accepted
  e2e_settle
  check "bad signature: no install record" records_are 0
  check "bad signature: no plug-in" no_file "$(plugin_in "$ai2025")"
  check "bad signature: no release remembered" eval '! grep -q 1.2.0 "$(e2e_data_folder)/releases-seen.json"'
  e2e_stop_programs

  # Seen 1.3.0 first; then the service answers with an older one.
  publish "$newer_plugin" 1.3.0
  scenario normal
  start_window --program "$(installed_exe)" || return
  e2e_stop_programs
  check "1.3.0 was accepted" grep -q 1.3.0 "$(e2e_data_folder)/releases-seen.json"
  scenario older-version
  local seen
  seen="$(cat "$(e2e_data_folder)/releases-seen.json")"
  start_window --program "$(installed_exe)" || return
  e2e_keys shift+Tab shift+Tab shift+Tab shift+Tab Return  # the card's Install, if the older release offered it
  e2e_settle
  shot older-release
  check "older release: no install record" records_are 0
  check "older release: no plug-in" no_file "$(plugin_in "$ai2025")"
  check "older release: the releases seen are unchanged" test "$seen" = "$(cat "$(e2e_data_folder)/releases-seen.json")"
  e2e_stop_programs
}

# 6. A power cut during an install: the process is killed when the install's work
# reaches the plug-in folder; the next start recovers to before or after, never between.
case_power_cut() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" --plugin "older=$ai2025\\Plug-ins" >/dev/null
  fresh_release
  install_manager_copy
  local plugins backup
  plugins="$(e2e_unix_path "$ai2025")/Plug-ins"
  backup="$(e2e_data_folder)/Backup"
  start_window --program "$(installed_exe)" || return
  # Backwards from the end: Contact support, Check for updates, Remove Tovalin, the card's
  # menu button (the older plug-in is there), then its Update.
  e2e_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
  # The cut comes when the plan has moved the older plug-in out of the Plug-ins folder
  # and before the new one is in place: the folder then holds neither. The loop does
  # not sleep, to catch that moment.
  local deadline=$((SECONDS + 60)) cut=0
  while [ "$SECONDS" -lt "$deadline" ]; do
    if [ ! -e "$plugins/Corvane.aip" ]; then
      kill -KILL "$manager_pid" 2>/dev/null
      cut=1
      break
    fi
  done
  [ "$cut" = 1 ] || { fail "the install never reached the plug-in folder"; return; }
  e2e_stop_programs
  echo "  cut at: $(ls -A "$plugins" | tr '\n' ' ')"
  start_window --program "$(installed_exe)" || return
  shot after-recovery
  e2e_stop_programs
  local before=0 after=0
  [ -f "$plugins/Corvane.aip" ] && [ ! -e "$plugins/Tovalin.aip" ] && before=1
  [ ! -e "$plugins/Corvane.aip" ] && cmp -s "$plugins/Tovalin.aip" "$current_plugin" && after=1
  [ "$before$after" = 10 ] || [ "$before$after" = 01 ] || fail "Plug-ins is neither before nor after: $(ls -A "$plugins")"
  check "no part file left" no_file "$plugins/.Tovalin.aip.part"
  check "no cut-short collection left" eval '! compgen -G "$backup/*.incoming"'
  echo "  recovered to: $([ "$after" = 1 ] && echo after || echo before) ($(ls -A "$plugins" | tr '\n' ' '))"
}

# Makes FOLDER unwritable for the Manager (immutable: CI runs as root, who may write
# anywhere); a file system that cannot do it skips the case and returns non-zero.
make_unwritable() {
  if ! chattr +i "$1" 2>/dev/null || touch "$1/.probe" 2>/dev/null; then
    rm -f "$1/.probe"
    chattr -i "$1" 2>/dev/null
    echo "  SKIPPED: this file system cannot make a folder unwritable (chattr +i) for this user"
    case_skipped=1
    return 1
  fi
}

# A fresh computer with the Manager installed and Illustrator 2025 whose Plug-ins
# folder ($plugins, declared by the caller) the Manager cannot write.
protected_2025() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" --folder "$ai2025\\Plug-ins" >/dev/null
  fresh_release
  install_manager_copy
  plugins="$(e2e_unix_path "$ai2025")/Plug-ins"
  make_unwritable "$plugins"
}

# 7. The elevated route: a Plug-ins folder the Manager cannot write. CI runs as root,
# for whom every folder is writable, so the folder is made immutable (chattr +i); the
# Manager finds it unwritable and hands the plan to its elevated copy. The elevated
# copy runs as the same root, so the flag is lifted once the plans are written for it:
# it stands for the rights the elevation prompt would grant.
case_elevated_route() {
  local plugins
  protected_2025 || return
  start_window --program "$(installed_exe)" || { chattr -i "$plugins"; return; }
  e2e_keys shift+Tab shift+Tab shift+Tab shift+Tab Return
  # The plans list is written just before the elevated copy starts: the loop does not
  # sleep, so the flag is gone before that copy gets to the folder.
  local plans="" temp deadline=$((SECONDS + 60))
  temp="$(e2e_temp_folder)"
  while [ -z "$plans" ] && [ "$SECONDS" -lt "$deadline" ]; do
    plans="$(compgen -G "$temp/Tovalin-install-*/plans.txt" | head -n 1)"
  done
  chattr -i "$plugins"
  [ -n "$plans" ] || { fail "the Manager wrote no plans for its elevated copy"; return; }
  e2e_wait 60 "the plug-in through the elevated copy" test -f "$plugins/Tovalin.aip" ||
    fail "the elevated copy did not place the plug-in"
  check "2025 has 1.2.0" same_file "$plugins/Tovalin.aip" "$current_plugin"
  e2e_wait 30 "the install record" recorded_is "Adobe Illustrator 2025" 1.2.0 || fail "no install record"
  e2e_settle
  shot elevated-install
  e2e_stop_programs
}

# 10. The keyboard alone on the real window. Set-up page: Tab and Space choose the
#     Illustrators, Enter installs. Installed page: the focus starts on its first action,
#     so Shift+Tab over the caption buttons reaches "Done". Main page: Enter on a card's
#     "Install" while Illustrator runs moves the focus to the prompt's close button,
#     Escape answers with Cancel and the focus goes on to the card's "Install" again,
#     Enter there and Enter on the prompt close Illustrator and install. The focus ring
#     goes while Illustrator's window is the active one and comes back with the Manager's.
case_keyboard_pages() {
  three_illustrators
  fresh_release
  local downloads
  downloads="$(e2e_profile)/Downloads"
  mkdir -p "$downloads"
  cp "$(e2e_exe)" "$downloads/TovalinManager.exe"
  start_window --program "$downloads/TovalinManager.exe" || return

  echo "  set-up page: Tab and Space choose, Enter installs"
  shot setup-page
  e2e_keys Tab Tab Tab space  # after Minimize and Close: the beta's box, which Space clears
  e2e_settle
  shot setup-beta-cleared
  e2e_keys Tab Tab Return  # Illustrator 2025's box, then "Install Tovalin 1.2.0"
  e2e_wait 60 "the install record" recorded_is "Adobe Illustrator 2025" 1.2.0 || fail "Enter on the install button installed nothing"
  e2e_wait 30 "the installed Manager" test -f "$(installed_exe)" || fail "the Manager did not set itself up"
  check "Illustrator 2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  check "the beta, cleared with Space, got nothing" no_file "$(plugin_in "$beta")"
  stage_passed || return

  echo "  installed page: the focus starts on its first action"
  e2e_settle
  shot installed-page
  e2e_keys shift+Tab shift+Tab shift+Tab Return  # Close, Minimize, then the last widget: "Done"
  e2e_wait_exit 30 || fail "\"Done\" did not close the Manager: the installed page's focus was not on its first action"
  stage_passed || return

  echo "  main page: the focus follows the prompt; Escape cancels it"
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  install_manager_copy
  local illustrator
  start_stand_in_2025 180
  start_window --program "$(installed_exe)" || return
  e2e_keys shift+Tab shift+Tab shift+Tab shift+Tab Return  # Contact support, Check for updates, Remove Tovalin, "Install"
  e2e_settle
  shot main-prompt
  # The focus ring shows only while the Manager's window is the active one.
  local with_ring without_ring ring_again
  with_ring="$(e2e_window_pixels)"
  xdotool windowfocus --sync "$(e2e_windows_titled "Illustrator stand-in" | head -n 1)" 2>/dev/null
  e2e_settle
  without_ring="$(e2e_window_pixels)"
  shot main-inactive
  # A click on the page away from every widget activates the window again (the keys'
  # X focus alone does not bring Wine's activation back) and leaves the focus as it was.
  local origin
  origin="$(xdotool getwindowgeometry --shell "$(e2e_manager_window)" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')"
  xdotool mousemove $((${origin% *} + 300)) $((${origin#* } + 152)) click 1
  e2e_settle
  ring_again="$(e2e_window_pixels)"
  check "the focus ring goes while another window is active" test "$with_ring" != "$without_ring"
  check "the focus ring comes back with the window" test "$with_ring" = "$ring_again"
  e2e_keys Escape
  e2e_settle
  shot main-cancelled
  check "Escape: the stand-in still runs" kill -0 "$illustrator"
  check "Escape: nothing installed" no_file "$(plugin_in "$ai2025")"
  check "Escape: the window stays open" e2e_has_manager_window
  stage_passed || return
  e2e_keys Return  # the card's "Install", where the focus went on
  e2e_settle
  e2e_keys Return  # the prompt's close button, where the focus went when the prompt appeared
  e2e_wait 30 "the stand-in Illustrator to close" e2e_process_gone "$illustrator" || fail "Illustrator was not closed"
  e2e_wait 60 "the install after the close" test -f "$(plugin_in "$ai2025")" || fail "the install did not go on"
  check "2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  e2e_settle
  shot main-installed
  e2e_stop_programs
}

# ---- running ---------------------------------------------------------------------

# The Manager's own update: a release names a newer Manager (a stand-in that notes
# whether the old Manager still held the single-instance mutex when it started).
# "Update" downloads and checks it; the old Manager closes and only then the new one
# starts. A second update finds the first one's file and replaces it.
case_self_update() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  rm -rf "$release" && mkdir -p "$release"
  local newer_manager="$fixtures/manager-update/TovalinManager.exe"
  publish_test_release "$release" "$current_plugin" 1.2.0 --manager "$newer_manager" 9.9.9
  scenario normal
  install_manager_copy
  local temp marker update
  temp="$(e2e_temp_folder)"
  marker="$temp/update-started.txt"
  update="$temp/TovalinManagerUpdate.exe"
  local round
  for round in first second; do
    rm -f "$marker"
    start_window --program "$(installed_exe)" || return
    [ "$round" = first ] && shot update-banner
    e2e_keys Tab Tab Tab Tab Return  # after Language, Minimize and Close: the banner's "Update"
    e2e_wait_exit 60 || fail "$round update: the old Manager did not close"
    e2e_wait 30 "the new Manager to start" test -s "$marker" || { fail "$round update: the new Manager never started"; return; }
    check "$round update: the new Manager started after the old one let go" grep -qx 'mutex=free' "$marker"
    check "$round update: the started file is the verified download" same_file "$update" "$newer_manager"
  done
  check "the installed Manager is untouched by the update" same_file "$(installed_exe)" "$(e2e_exe)"
}

# ---- the command line for deployment tools ------------------------------------------

# Runs the Manager with ARGUMENTS and a report file, waits for it and leaves its exit
# code in `quiet_exit` and the report's Unix path in `report`. Fails the case when a
# window shows during a "--quiet" run (one that was not there before it).
quiet_run() {
  report="$work/report-$current_case.json"
  rm -f "$report"
  local before window
  before="$(e2e_windows_titled 'Tovalin Manager' | sort)"
  e2e_start --program "$(installed_exe)" "$@" --report "Z:$report"
  local shown=0
  while ! e2e_process_gone "$manager_pid"; do
    for window in $(e2e_windows_titled 'Tovalin Manager'); do
      grep -qx "$window" <<<"$before" || shown=1
    done
    if [ "$SECONDS" -ge "$((quiet_started + 180))" ]; then kill "$manager_pid" 2>/dev/null; break; fi
    sleep 0.2
  done
  wait "$manager_pid"
  quiet_exit=$?
  manager_pid=""
  [[ " $* " == *" --quiet "* ]] && [ "$shown" = 1 ] && fail "a window showed during: $*"
  echo "  $* -> exit $quiet_exit"
  return 0
}
quiet_run_timed() { quiet_started=$SECONDS; quiet_run "$@"; }
report_says() {  # JQ-FILTER: the report holds and the filter is true
  [ -s "$report" ] && jq -e "$1" "$report" >/dev/null
}
exit_is() { [ "$quiet_exit" = "$1" ]; }

# 10. Quiet deployment: the status before anything, an install into the two served
#     Illustrators, the status offering a newer release, a quiet update, the status after.
case_quiet_install_and_update() {
  three_illustrators
  fresh_release
  install_manager_copy

  quiet_run_timed --status --quiet
  check "status: exit 0" exit_is 0
  check "status: the release offered is 1.2.0" report_says '.release.offered and .release.version == "1.2.0"'
  check "status: three Illustrators" report_says '.illustrators | length == 3'
  check "status: 2024 is not served" report_says '[.illustrators[] | select(.offered == "not-served")] | length == 1'
  check "status: nothing installed" no_file "$(plugin_in "$ai2025")"
  stage_passed || return

  quiet_run_timed --install all --quiet
  check "install: exit 0" exit_is 0
  check "install: Illustrator 2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  check "install: the beta has 1.2.0" same_file "$(plugin_in "$beta")" "$current_plugin"
  check "install: two install records" records_are 2
  check "install: 2024 got nothing" no_file "$(plugin_in "$ai2024")"
  check "install: the report says two installed" \
    report_says '[.illustrators[] | select(.outcome == "installed" or .outcome == "updated")] | length == 2'
  stage_passed || return

  publish "$newer_plugin" 1.3.0
  quiet_run_timed --status --quiet
  check "status: --update all would update two" report_says '.updateAll | length == 2'
  check "status: the release offered is 1.3.0" report_says '.release.version == "1.3.0"'
  check "status: still 1.2.0 in 2025" same_file "$(plugin_in "$ai2025")" "$current_plugin"

  quiet_run_timed --update all --quiet
  check "update: exit 0" exit_is 0
  check "update: 2025 has 1.3.0" same_file "$(plugin_in "$ai2025")" "$newer_plugin"
  check "update: the beta has 1.3.0" same_file "$(plugin_in "$beta")" "$newer_plugin"
  check "update: the report says two updated" \
    report_says '[.illustrators[] | select(.outcome == "updated")] | length == 2'

  quiet_run_timed --status --quiet
  check "status after: nothing left to update" report_says '.updateAll | length == 0'
  check "status after: the plug-in versions are 1.3.0" \
    report_says '[.illustrators[] | select(.plugin == "1.3.0")] | length == 2'
  quiet_run_timed --update all --quiet
  check "update again: nothing to do (3)" exit_is 3
  stage_passed || return

  quiet_run_timed --remove all --quiet
  check "remove: exit 0" exit_is 0
  check "remove: 2025 has no plug-in" no_file "$(plugin_in "$ai2025")"
  check "remove: the beta has no plug-in" no_file "$(plugin_in "$beta")"
  check "remove: no install records" records_are 0
  stage_passed || return

  echo "  --install \"Illustrator 2025\" with its window"
  report="$work/report-$current_case.json"
  rm -f "$report"
  e2e_start --program "$(installed_exe)" --install "Illustrator 2025" --report "Z:$report"
  e2e_wait 60 "the Manager's window" e2e_has_manager_window || fail "the window did not show"
  e2e_wait 90 "the report" test -s "$report" || fail "no report"
  check "window: 2025 has 1.3.0" same_file "$(plugin_in "$ai2025")" "$newer_plugin"
  check "window: the beta was left out" no_file "$(plugin_in "$beta")"
  check "window: the report says installed" \
    report_says '.exitCode == 0 and ([.illustrators[] | select(.outcome == "installed")] | length == 1)'
  check "window: it stays open for its user" e2e_has_manager_window
  e2e_settle
  shot window-install
}

# 11. Quiet runs that must not change anything: a window already runs, an Illustrator
#     runs (left alone, then closed with --close-illustrator), a refused release, and a
#     wrong command line.
case_quiet_refusals() {
  e2e_fresh_computer
  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  fresh_release
  install_manager_copy

  start_window --program "$(installed_exe)" || return
  local window_pid="$manager_pid"
  quiet_run_timed --install all --quiet
  check "a window runs: exit 7" exit_is 7
  check "a window runs: the report says so" report_says '.result == "another-manager"'
  check "a window runs: nothing installed" no_file "$(plugin_in "$ai2025")"
  check "a window runs: it still runs" kill -0 "$window_pid"
  manager_pid="$window_pid"
  e2e_stop_programs
  stage_passed || return

  local illustrator
  start_stand_in_2025 180
  quiet_run_timed --install all --quiet
  check "Illustrator runs: exit 8" exit_is 8
  check "Illustrator runs: the report names it" report_says '.illustrators[0].outcome == "illustrator-running"'
  check "Illustrator runs: it still runs" kill -0 "$illustrator"
  check "Illustrator runs: nothing installed" no_file "$(plugin_in "$ai2025")"
  quiet_run_timed --install all --quiet --close-illustrator
  check "--close-illustrator: exit 0" exit_is 0
  check "--close-illustrator: the stand-in was closed" e2e_process_gone "$illustrator"
  check "--close-illustrator: 2025 has 1.2.0" same_file "$(plugin_in "$ai2025")" "$current_plugin"
  e2e_stop_programs
  stage_passed || return

  e2e_layout --illustrator "2025=$ai2025" >/dev/null
  rm -f "$(e2e_data_folder)/installs.json"
  scenario bad-signature
  quiet_run_timed --install all --quiet
  check "refused release: exit 5" exit_is 5
  check "refused release: the report says why" report_says '.result == "release-refused" and (.message | length > 0)'
  check "refused release: nothing installed" no_file "$(plugin_in "$ai2025")"
  scenario normal

  quiet_run_timed --install --quiet
  check "usage error: exit 2" exit_is 2
  check "usage error: the report says why" report_says '.result == "usage" and (.message | length > 0)'
}

# 12. A quiet install into a Plug-ins folder the Manager cannot write (made immutable as
#     in elevated_route): with --no-elevation the Illustrator is skipped and reported
#     (exit 6); without it the plans still go through the elevated copy.
case_quiet_elevation() {
  local plugins
  protected_2025 || return
  quiet_run_timed --install all --quiet --no-elevation
  check "--no-elevation: exit 6" exit_is 6
  check "--no-elevation: reported as skipped" report_says '.illustrators[0].outcome == "elevation-skipped"'
  check "--no-elevation: nothing placed" no_file "$plugins/Tovalin.aip"
  check "--no-elevation: no install record" records_are 0
  rm -rf "$(e2e_temp_folder)"/Tovalin-install-*

  report="$work/report-$current_case.json"
  rm -f "$report"
  e2e_start --program "$(installed_exe)" --install all --quiet --report "Z:$report"
  local plans="" temp deadline=$((SECONDS + 60))
  temp="$(e2e_temp_folder)"
  while [ -z "$plans" ] && [ "$SECONDS" -lt "$deadline" ]; do
    plans="$(compgen -G "$temp/Tovalin-install-*/plans.txt" | head -n 1)"
  done
  chattr -i "$plugins"
  [ -n "$plans" ] || fail "the quiet install wrote no plans for its elevated copy"
  e2e_wait_exit 90 || fail "the quiet install did not end"
  wait "$manager_pid"
  quiet_exit=$?
  manager_pid=""
  check "elevated: exit 0" exit_is 0
  check "elevated: 2025 has 1.2.0" same_file "$plugins/Tovalin.aip" "$current_plugin"
  check "elevated: reported as installed" report_says '.illustrators[0].outcome == "installed"'
}

all_cases=(first_start_update_and_uninstall close_prompt setup_close_prompt hostile_service power_cut elevated_route
  self_update keyboard_pages quiet_install_and_update quiet_refusals quiet_elevation)
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("${all_cases[@]}")
# A misspelt case would otherwise run nothing and count as passed.
for name in "${cases[@]}"; do
  declare -F "case_$name" >/dev/null || { echo "no end-to-end case named '$name'" >&2; exit 2; }
done

started=$SECONDS
if release_service_port_taken; then
  echo "== end-to-end: FAILED (another local release service already listens on 8443)"
  exit 1
fi
mkdir -p "$work" "$service" "$shots"
rm -f "$shots"/*.png
own_display=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  start_virtual_display || exit 1
  own_display=1
fi
"$root/tools/wine/prepare-prefix.sh" || exit 1
wineserver -p 2>/dev/null
fresh_release
start_release_service "$release" "$service/scenario" || exit 1
cleanup() {
  chattr -i "$(e2e_unix_path "$ai2025")/Plug-ins" 2>/dev/null || true
  e2e_stop_programs
  wineserver -k 2>/dev/null || true
  stop_release_service
  [ "$own_display" = 1 ] && stop_virtual_display
}
trap cleanup EXIT

passed=0 failed=0 skipped=0
for name in "${cases[@]}"; do
  current_case="$name"
  case_failures=0
  case_skipped=0
  echo "-- $name"
  "case_$name"
  e2e_stop_programs
  if [ "$case_failures" -gt 0 ]; then
    failed=$((failed + 1))
    echo "-- $name: FAILED"
  elif [ "$case_skipped" = 1 ]; then
    skipped=$((skipped + 1))
    echo "-- $name: SKIPPED"
  else
    passed=$((passed + 1))
    echo "-- $name: passed"
  fi
done
echo "   screenshots: $shots"
result=PASSED
[ "$failed" -gt 0 ] && result=FAILED
echo "== end-to-end: $result ($passed passed, $failed failed, $skipped skipped, $((SECONDS - started)) s)"
[ "$failed" = 0 ]
