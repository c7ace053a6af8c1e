#!/usr/bin/env bash
# The release pipeline as a vendor runs it: the Manager builds reproducibly, is signed
# with an Authenticode certificate (a throwaway CA and certificate made here), the
# signature verifies and comes off again leaving the reproducible build, refused
# signing leaves nothing behind, and the release offers the signed program under the
# version it states, only for the service address and download host it was built with. Prints one summary line; exit 0 only when every check passed.
#   tests/release/run.sh [--reuse-builds]   (reuse: compare the last run's two builds again)
# The first of the two builds is the test run's Release build (build/windows, brought up
# to date here); the second is made from a copy of the sources in another folder.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
work="$build/release-pipeline"
started=$SECONDS
passed=0 failed=0
check() {  # description, command...
  local what="$1"; shift
  if "$@"; then echo "  ok: $what"; passed=$((passed + 1)); else echo "  FAILED: $what"; failed=$((failed + 1)); fi
}

rm -rf "$work" && mkdir -p "$work"
program="$build/windows/app/TovalinManager.exe"
if [ "${1:-}" = "--reuse-builds" ] && [ -f "$program" ]; then
  # For developers re-running the checks below: the two builds of the last run.
  check "two builds in different folders are identical" \
    cmp -s "$program" "$build/reproducible/second-build/app/TovalinManager.exe"
elif ! build_windows >/dev/null; then
  check "the Release build builds" false
elif "$root/tools/release/check-reproducible.sh" --against "$program" "$build/reproducible" |
  tee "$work/reproducible.log"; then
  check "two builds in different folders are identical" true
else
  check "two builds in different folders are identical" false
fi

# A throwaway CA and a code-signing certificate from it, in a password-protected PKCS#12 file.
make_certificates() {
  local folder="$1"
  mkdir -p "$folder" && cd "$folder" || return 1
  openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj "/CN=$2 CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" 2>/dev/null &&
    openssl req -newkey rsa:2048 -nodes -keyout vendor.key -out vendor.csr -subj "/CN=$2" 2>/dev/null &&
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >vendor.ext &&
    openssl x509 -req -in vendor.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out vendor.pem -days 2 \
      -extfile vendor.ext 2>/dev/null &&
    openssl pkcs12 -export -inkey vendor.key -in vendor.pem -certfile ca.pem -out vendor.p12 \
      -passout file:<(printf 'throwaway-password') 2>/dev/null
  cd - >/dev/null
}
make_certificates "$work/vendor" "Test Vendor"
make_certificates "$work/stranger" "Someone Else"
printf 'throwaway-password' >"$work/vendor/password"
sign="$root/tools/release/sign-manager.sh"
signed="$work/TovalinManager.exe"

check "the program signs with the vendor's certificate and verifies" \
  "$sign" --in "$program" --out "$signed" --pkcs12 "$work/vendor/vendor.p12" \
  --password-file "$work/vendor/password" --ca "$work/vendor/ca.pem"
check "the signature verifies on its own" \
  bash -c "osslsigncode verify -in '$signed' -CAfile '$work/vendor/ca.pem' >/dev/null 2>&1"
check "the signature does not verify against another CA" \
  bash -c "! osslsigncode verify -in '$signed' -CAfile '$work/stranger/ca.pem' >/dev/null 2>&1"
osslsigncode remove-signature -in "$signed" -out "$work/unsigned.exe" >/dev/null 2>&1
check "taking the signature off gives back the reproducible build" cmp -s "$work/unsigned.exe" "$program"
check "a wrong password signs nothing and leaves no file" bash -c "
  ! TOVALIN_SIGNING_PASSWORD=wrong '$sign' --in '$program' --out '$work/wrong.exe' \
      --pkcs12 '$work/vendor/vendor.p12' >/dev/null 2>&1 && [ ! -e '$work/wrong.exe' ] && [ ! -e '$work/wrong.exe.part' ]"
check "a signature the given CA does not vouch for is refused" bash -c "
  ! '$sign' --in '$program' --out '$work/stranger.exe' --pkcs12 '$work/vendor/vendor.p12' \
      --password-file '$work/vendor/password' --ca '$work/stranger/ca.pem' >/dev/null 2>&1 && [ ! -e '$work/stranger.exe' ]"
check "the password never reaches the output" bash -c "
  ! TOVALIN_SIGNING_PASSWORD=throwaway-password '$sign' --in '$program' --out '$work/again.exe' \
      --pkcs12 '$work/vendor/vendor.p12' 2>&1 | grep -q throwaway-password"

# The release offers the signed program under the version it states, with its digest.
mkdir -p "$work/source/2025"
cp "$build/windows/tests/win/fixtures/plugin-current/Tovalin.aip" "$work/source/2025/" 2>/dev/null ||
  printf 'stand-in plug-in' >"$work/source/2025/Tovalin.aip"
"$build/native/tools/signing/tovalin-sign" release "$build/test-keys/release.secret" "$work/source" \
  "$work/release" https://localhost:8443 1.2.0 --manager "$signed" >/dev/null
version=$(sed -n 's/^project(TovalinManager VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
digest=$(sha256sum "$signed" | cut -d' ' -f1)
check "the release's Manager entry has the program's version and the signed digest" python3 -c "
import json, sys
manager = json.load(open('$work/release/release.json'))['manager']
sys.exit(0 if manager['version'] == '$version' and manager['sha256'] == '$digest'
         and manager['url'].endswith('/TovalinManager-$version.exe') else 1)"
check "the published program is the signed one" cmp -s "$work/release/TovalinManager-$version.exe" "$signed"
# The program states the service address and download host of its build (the test
# build's: https://localhost:8443 and localhost); a release for another service refuses it.
check "a release for another service does not publish the program" bash -c "
  ! '$build/native/tools/signing/tovalin-sign' release '$build/test-keys/release.secret' '$work/source' \
      '$work/elsewhere' https://releases.example.com 1.2.0 --manager '$signed' >/dev/null 2>&1 &&
    [ ! -e '$work/elsewhere/release.txt' ]"
check "a release for another download host does not publish the program" bash -c "
  ! '$build/native/tools/signing/tovalin-sign' release '$build/test-keys/release.secret' '$work/source' \
      '$work/elsewhere' https://localhost:8443 1.2.0 --manager '$signed' --download-host downloads.example.com \
      >/dev/null 2>&1 && [ ! -e '$work/elsewhere/release.txt' ]"

echo "== release pipeline: $passed passed, $failed failed in $((SECONDS - started)) s"
[ "$failed" -eq 0 ]
