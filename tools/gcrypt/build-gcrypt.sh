#!/usr/bin/env bash
# Builds a static Windows libgcrypt that holds only the algorithms the program uses:
# SHA-256, SHA-512 (Ed25519 hashes with it) and the elliptic-curve module (Ed25519),
# and the libgpg-error it needs with each function in a section of its own.
# Debian's own Windows build of libgcrypt holds every algorithm, and its algorithm
# tables refer to each of them, so the linker cannot drop the unused ones; Debian's
# libgpg-error has all its public functions in one section, so the use of one keeps
# every one of them and what they call (argument parsing, base64, ...).
#
# The sources are Debian's libgcrypt20 and libgpg-error source packages, the same
# versions as the installed libgcrypt-mingw-w64-dev and libgpg-error-mingw-w64-dev,
# with Debian's patches, fetched with apt through a scratch source list, so the
# machine's apt set-up is left as it is. Cross-built with mingw-w64, libgcrypt against
# Debian's Windows libgpg-error header (/usr/x86_64-w64-mingw32, the same version),
# keeping the assembler implementations (SHA instructions, AVX2).
#
#   build-gcrypt.sh OUTPUT_DIR
#
# OUTPUT_DIR becomes an install prefix: lib/libgcrypt.a, lib/libgpg-error.a and
# include/gcrypt.h. Does
# nothing when OUTPUT_DIR holds a build of the installed version made by this script as
# it stands (a new Debian version or a changed script builds again). Scratch work happens
# in a folder next to it, removed afterwards. Prints one line on success; on failure
# the reason and the end of the build log, and exits non-zero.
set -euo pipefail
# shellcheck source=../debian/source-build.sh
source "$(dirname "${BASH_SOURCE[0]}")/../debian/source-build.sh"

output="${1:?usage: build-gcrypt.sh OUTPUT_DIR}"

host=x86_64-w64-mingw32
compiler="$host-gcc-posix"
sysroot="/usr/$host"

fail() { build_failure build-gcrypt "$1"; }

# What a build is made from: the versions Debian's Windows packages were built from and
# this script's own text (its configure options).
version="$(dpkg-query -W -f '${Version}' libgcrypt-mingw-w64-dev 2>/dev/null)" \
  || fail "libgcrypt-mingw-w64-dev is not installed (run scripts/bootstrap.sh)"
errorVersion="$(dpkg-query -W -f '${Version}' libgpg-error-mingw-w64-dev 2>/dev/null)" \
  || fail "libgpg-error-mingw-w64-dev is not installed (run scripts/bootstrap.sh)"
recipe="libgcrypt20 $version, libgpg-error $errorVersion, build-gcrypt.sh $(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)"
built() {
  [ -f "$output/lib/libgcrypt.a" ] && [ -f "$output/lib/libgpg-error.a" ] \
    && [ "$(cat "$output/recipe" 2>/dev/null)" = "$recipe" ]
}
built && exit 0

for tool in apt-get dpkg-source make "$compiler"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/bootstrap.sh)"
done
[ -x "$sysroot/bin/gpgrt-config" ] || [ -x "$sysroot/bin/gpg-error-config" ] \
  || fail "the Windows libgpg-error is missing (package libgpg-error-mingw-w64-dev)"

mkdir -p "$output"
output="$(cd "$output" && pwd)"  # apt takes its folders as absolute paths
outputParent="$(dirname "$output")"
# Parallel callers (several test runs on one build folder) build it once.
exec 9>"$output.lock"
flock 9
built && exit 0

scratch="$(mktemp -d "$outputParent/.gcrypt-build.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/build.log"

fetch_debian_source "$scratch" "libgcrypt20=$version" "$log" || fail "$FETCH_FAILURE"
fetch_debian_source "$scratch" "libgpg-error=$errorVersion" "$log" || fail "$FETCH_FAILURE"
shopt -s nullglob
trees=("$scratch"/source/libgcrypt20-*/)
[ ${#trees[@]} -eq 1 ] || fail "the libgcrypt source tree was not unpacked"
tree="${trees[0]%/}"
errorTrees=("$scratch"/source/libgpg-error-*/)
[ ${#errorTrees[@]} -eq 1 ] || fail "the libgpg-error source tree was not unpacked"
errorTree="${errorTrees[0]%/}"

# libgpg-error: the static library alone, each function in a section of its own, so
# that the linker keeps only what libgcrypt and the program reach (error texts,
# locks, the stream functions libgcrypt's logging writes through). Configured in its
# source tree with Debian's prefix, for the same reason as libgcrypt below.
(
  cd "$errorTree" &&
    ./configure --host="$host" --prefix="$sysroot" --disable-shared --enable-static --disable-doc \
      --disable-nls --disable-languages --disable-tests \
      CC="$compiler" CFLAGS="-Os -ffunction-sections -fdata-sections" &&
    make -j "${CORVANE_JOBS:-2}" -C src
) >>"$log" 2>&1 || fail "building libgpg-error $errorVersion failed"
[ -f "$errorTree/src/.libs/libgpg-error.a" ] || fail "the libgpg-error build made no libgpg-error.a"

# Only what the program calls, and what the library itself cannot link without: its
# Argon2 KDF hashes with BLAKE2b and its ChaCha20-Poly1305 mode needs ChaCha20, both
# compiled in whatever is chosen. ChaCha20 is also the one cipher configure needs named
# (an empty list means all of them); the random module needs no cipher (its default
# generator mixes with SHA-1, which is always built; the DRBG defaults to HMAC-SHA-256).
# The KDF list names S2K alone for the same reason (scrypt is the only one left out).
# No jitter entropy source: the program only verifies, and the random module's system
# source is enough for what the library itself asks of it.
# Each function and object in a section of its own, as in the program's own code, so
# that the linker drops what the program cannot reach. Optimised for size like the
# program: the SHA-256 and SHA-512 code that matters for speed is assembler (SHA
# instructions, AVX2) and keeps its speed; the C code (Ed25519 arithmetic) is smaller
# and somewhat slower (a verification about 0.95 ms instead of 0.65 ms under Wine).
# Configured in the source tree, so that the file names compiled in (assertions) do not
# depend on the scratch folder, and with Debian's prefix, so that the paths compiled in
# are Debian's: builds in different folders are identical.
(
  cd "$tree" &&
    ./configure --host="$host" --prefix="$sysroot" --disable-shared --enable-static --disable-doc \
      --with-libgpg-error-prefix="$sysroot" \
      --enable-digests=sha256,sha512,blake2 --enable-pubkey-ciphers=ecc --enable-ciphers=chacha20 --enable-kdfs=s2k \
      --disable-jent-support \
      CC="$compiler" CFLAGS="-Os -ffunction-sections -fdata-sections" &&
    # The library and its header; not the tests (Windows programs) nor the documentation.
    make -j "${CORVANE_JOBS:-2}" SUBDIRS="compat mpi cipher random src" &&
    make install SUBDIRS="compat mpi cipher random src" DESTDIR="$scratch/install"
) >>"$log" 2>&1 || fail "building libgcrypt $version failed"

installed="$scratch/install$sysroot"
[ -f "$installed/lib/libgcrypt.a" ] && [ -f "$installed/include/gcrypt.h" ] \
  || fail "the build installed no libgcrypt.a or gcrypt.h"
cp "$errorTree/src/.libs/libgpg-error.a" "$installed/lib/libgpg-error.a"
echo "$recipe" >"$installed/recipe"
rm -rf "$output"
mv "$installed" "$output"
echo "libgcrypt: built $output from libgcrypt20 $version (SHA-256, SHA-512, BLAKE2, ChaCha20, ECC)" \
  "and libgpg-error $errorVersion"
