#!/usr/bin/env bash
# Installs every Debian package that the builds, the tests and the demo need.
# Packages already present are skipped; nothing is installed when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git
  ccache  # compiled objects shared by the builds of a test run and by later runs
  libgcrypt20-dev googletest libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev  # the fuzz build: clang with libFuzzer and the sanitizers
  g++-mingw-w64-x86-64-posix libgcrypt-mingw-w64-dev libgpg-error-mingw-w64-dev libz-mingw-w64-dev
  dpkg-dev make bzip2  # tar.exe for Wine and the Windows libgcrypt: unpacking Debian's source packages, building them
  wine wine64
  xvfb x11-utils imagemagick xdotool time
  jq  # the end-to-end suite reads the quiet runs' JSON reports
  fonts-dejavu-core fonts-noto-cjk
  openssl libssl-dev libcpp-httplib-dev zlib1g-dev python3 ca-certificates
  osslsigncode  # the release pipeline's Authenticode signing
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
