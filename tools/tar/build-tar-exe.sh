#!/usr/bin/env bash
# Builds a static Windows tar.exe (bsdtar, the command-line front end of libarchive)
# for Wine prefixes, which have no System32\tar.exe of their own. The source is
# Debian's libarchive source package with Debian's patches, fetched with apt through
# a scratch source list, so the machine's apt set-up is left as it is. Cross-built
# with mingw-w64 and linked statically (zlib included): the exe needs no DLL that
# Wine does not have.
#
#   build-tar-exe.sh OUTPUT_EXE
#
# Does nothing when OUTPUT_EXE exists. Scratch work happens in a folder next to it,
# removed afterwards. Prints one line on success; on failure the reason and the end
# of the build log, and exits non-zero.
set -euo pipefail
# shellcheck source=../debian/source-build.sh
source "$(dirname "${BASH_SOURCE[0]}")/../debian/source-build.sh"

output="${1:?usage: build-tar-exe.sh OUTPUT_EXE}"
[ -f "$output" ] && exit 0

host=x86_64-w64-mingw32
compiler="$host-gcc-posix"
zlib="/usr/$host/lib/libz.a"

fail() { build_failure build-tar-exe "$1"; }

for tool in apt-get dpkg-source make "$compiler"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/bootstrap.sh)"
done
[ -f "$zlib" ] || fail "$zlib is missing (package libz-mingw-w64-dev)"

outputDir="$(dirname "$output")"
mkdir -p "$outputDir"
outputDir="$(cd "$outputDir" && pwd)"  # apt takes its folders as absolute paths
output="$outputDir/$(basename "$output")"
# Parallel callers (several test runs on one build folder) build it once.
exec 9>"$output.lock"
flock 9
[ -f "$output" ] && exit 0

scratch="$(mktemp -d "$outputDir/.tar-exe-build.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
log="$scratch/build.log"

fetch_debian_source "$scratch" libarchive "$log" || fail "$FETCH_FAILURE"
shopt -s nullglob
trees=("$scratch"/source/libarchive-*/)
[ ${#trees[@]} -eq 1 ] || fail "the libarchive source tree was not unpacked"
tree="${trees[0]%/}"
version="$(sed -n 's/^Version: //p' "$scratch"/source/libarchive_*.dsc)"

# Only what unpacking and packing ordinary archives needs: no crypto or XML libraries,
# no iconv, no compressor besides zlib. Maintainer mode off: Debian's patches touch
# configure.ac and Makefile.am, and the shipped configure must be used as it is.
(
  cd "$tree"
  ./configure --host="$host" --disable-maintainer-mode --disable-shared --enable-static \
    --disable-bsdcpio --disable-bsdcat --disable-acl --disable-xattr \
    --without-openssl --without-xml2 --without-expat --without-lzma --without-zstd \
    --without-lz4 --without-bz2lib --without-libb2 --without-iconv --without-cng \
    --without-nettle --without-mbedtls CC="$compiler"
  make -j "${CORVANE_JOBS:-2}" bsdtar.exe
) >>"$log" 2>&1 || fail "building bsdtar from libarchive $version failed"

# libtool linked zlib as a DLL; link again statically, stripped.
objects=("$tree"/tar/bsdtar-*.o)
[ ${#objects[@]} -gt 0 ] || fail "the bsdtar object files are missing"
"$compiler" -static -s -o "$scratch/tar.exe" "${objects[@]}" \
  "$tree/.libs/libarchive_fe.a" "$tree/.libs/libarchive.a" "$zlib" -lbcrypt -ladvapi32 >>"$log" 2>&1 \
  || fail "linking tar.exe statically failed"
mv "$scratch/tar.exe" "$output"
echo "tar.exe: built $output from libarchive $version"
