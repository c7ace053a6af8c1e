#!/usr/bin/env bash
# Builds TovalinManager.exe twice from the same sources, in two folders of different
# names and depths and one after the other, and compares the two programs byte for
# byte. Prints both SHA-256 digests; exit 0 only when they are equal.
#   tools/release/check-reproducible.sh [--against PROGRAM] [WORK_FOLDER] [cmake -D settings...]
# Without settings the builds use the test build's (its service address and key).
# --against takes PROGRAM, already built from these sources in this checkout with the
# same settings (the test run's Release build), as the first of the two: only the
# second is built, from a copy of the sources elsewhere.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
against=""
if [ "${1:-}" = "--against" ]; then
  against="${2:?--against needs a program}"
  shift 2
fi
work="${1:-$build/reproducible}"
shift || true
settings=("$@")
if [ ${#settings[@]} -eq 0 ]; then
  settings=(-DTOVALIN_SERVICE_BASE="https://localhost:8443" -DTOVALIN_DOWNLOAD_HOST="localhost"
            -DTOVALIN_RELEASE_KEYS="r1=$(test_release_key)")
fi

# The sources as they stand (tracked files and new ones not ignored), without any build.
copy_sources() {  # destination
  mkdir -p "$1"
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && xargs -0 tar --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$1"
}

# Both builds link the same libgcrypt, the one the test build uses.
build_gcrypt >/dev/null
build_program() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$1/cmake/mingw-w64-x86_64.cmake" -DCORVANE_BUILD_TESTS=OFF \
    -DCORVANE_GCRYPT_PREFIX="$gcrypt_prefix" "${settings[@]}" >/dev/null
  cmake --build "$2" -j "$jobs" --target TovalinManager >/dev/null
}

rm -rf "$work"
second="$work/second-place/deeper/manager-sources"
if [ -n "$against" ]; then
  first_program="$against"
else
  first="$work/one/tovalin"
  copy_sources "$first"
  build_program "$first" "$first/build"
  first_program="$first/build/app/TovalinManager.exe"
fi
copy_sources "$second"
build_program "$second" "$work/second-build"
second_program="$work/second-build/app/TovalinManager.exe"
a=$(sha256sum "$first_program" | cut -d' ' -f1)
b=$(sha256sum "$second_program" | cut -d' ' -f1)
echo "first build:  $a ($first_program)"
echo "second build: $b"
if [ "$a" != "$b" ]; then
  echo "the two builds differ:"
  cmp -l "$first_program" "$second_program" | head -n 20
  exit 1
fi
echo "reproducible: both builds are identical"
