# Shared by the scripts: folders and the build steps that both the tests and the demo use.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
jobs="${CORVANE_JOBS:-2}"
# ccache (when the build finds it) keys objects by paths relative to the checkout, so
# another clone or build folder of the same sources reuses them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# Native build with AddressSanitizer and UBSan: unit tests, tools, and the benchmark
# programs (built so that they keep compiling; scripts/bench.sh --once runs them).
build_native() {
  cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build/native" -j "$jobs"
}

# The release key pair of test and demo builds, made once per build folder by the signing tool.
test_release_key() {
  local secret="$build/test-keys/release.secret"
  if [ ! -f "$secret" ]; then
    mkdir -p "$build/test-keys"
    "$build/native/tools/signing/tovalin-sign" keygen "$secret" >/dev/null
  fi
  "$build/native/tools/signing/tovalin-sign" public "$secret"
}

# Tools built from Debian's source packages (libgcrypt for Windows, tar.exe) take
# minutes and need the network; each checkout keeps its own under build/tools, and a
# copy in this per-user cache lets another clone of the same sources start from it.
tools_cache="${CORVANE_TOOLS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tovalin-build-tools}"

# Puts a copy of `source` (a file or folder) at `cached`, replacing what was there.
keep_in_tools_cache() {
  local source="$1" cached="$2"
  mkdir -p "$(dirname "$cached")" && rm -rf "$cached.new" && cp -a "$source" "$cached.new" \
    && rm -rf "$cached" && mv "$cached.new" "$cached"
}

# libgcrypt for Windows with only the algorithms the program uses, built once per build
# folder (beside tar.exe) and kept across runs: every Windows build links it. A cached
# build is taken only when its recipe (Debian version and build script) is the one the
# build script would make now; the script checks that and builds anew otherwise.
gcrypt_prefix="$build/tools/gcrypt"
build_gcrypt() {
  # One cached build per text of the build script, so that checkouts of other sources
  # do not replace each other's.
  local cached
  cached="$tools_cache/gcrypt-$(sha256sum "$root/tools/gcrypt/build-gcrypt.sh" | cut -c1-16)"
  if [ ! -f "$gcrypt_prefix/recipe" ] && [ -f "$cached/recipe" ]; then
    mkdir -p "$build/tools" && cp -a "$cached" "$gcrypt_prefix"
  fi
  "$root/tools/gcrypt/build-gcrypt.sh" "$gcrypt_prefix" || return 1
  cmp -s "$gcrypt_prefix/recipe" "$cached/recipe" || keep_in_tools_cache "$gcrypt_prefix" "$cached" || true
}

# Windows build for tests and the demo: its own service address and release key.
build_windows() {
  local key
  key="$(test_release_key)"
  build_gcrypt || return 1
  cmake -S "$root" -B "$build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCORVANE_GCRYPT_PREFIX="$gcrypt_prefix" \
    -DTOVALIN_SERVICE_BASE="https://localhost:8443" -DTOVALIN_DOWNLOAD_HOST="localhost" \
    -DTOVALIN_RELEASE_KEYS="r1=$key" >/dev/null
  cmake --build "$build/windows" -j "$jobs"
}

# A static Windows tar.exe for the Wine prefixes, which have none: built once per build
# folder; the cached one is keyed by the text of its build script.
build_test_tar_exe() {
  local output="$build/tools/tar.exe" cached
  cached="$tools_cache/tar-$(sha256sum "$root/tools/tar/build-tar-exe.sh" | cut -c1-16).exe"
  if [ ! -f "$output" ] && [ -f "$cached" ]; then
    mkdir -p "$build/tools" && cp "$cached" "$output"
  fi
  "$root/tools/tar/build-tar-exe.sh" "$output" || return 1
  [ -f "$cached" ] || keep_in_tools_cache "$output" "$cached" || true
}

# The test CA and the local release service's certificate for localhost, made once per build folder.
make_test_certificates() {
  "$root/tools/tls/make-test-certs.sh" "$build/test-tls"
}

# Starts a virtual X display for Wine (windows need one even when nobody looks) and
# exports DISPLAY; the caller stops it with stop_virtual_display.
start_virtual_display() {
  local number
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    virtual_display_pid=$!
    export DISPLAY=":$number"
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$virtual_display_pid" 2>/dev/null
  done
  echo "could not start Xvfb" >&2
  return 1
}

stop_virtual_display() {
  [ -n "${virtual_display_pid:-}" ] && kill "$virtual_display_pid" 2>/dev/null
  virtual_display_pid=""
}

# The release the test run and the demo publish: one archive per Illustrator generation
# holding the given stand-in plug-in, signed with the test key.
#   publish_test_release RELEASE_FOLDER PLUGIN_FILE VERSION [EXTRA tovalin-sign ARGUMENTS...]
publish_test_release() {
  local folder="$1" plugin="$2" version="$3"
  shift 3
  local source="$folder.source"
  rm -rf "$source"
  for generation in 2025 2026 2027; do
    mkdir -p "$source/$generation"
    cp "$plugin" "$source/$generation/"
  done
  mkdir -p "$folder"
  "$build/native/tools/signing/tovalin-sign" release "$build/test-keys/release.secret" "$source" "$folder" \
    "https://localhost:8443" "$version" "$@" >/dev/null
  rm -rf "$source"
}

# Starts the local release service on https://localhost:8443 for RELEASE_FOLDER,
# answering by the word in SCENARIO_FILE; waits until it listens. The caller stops it
# with stop_release_service.
start_release_service() {
  local folder="$1" scenario="$2" log="$1.service-log"
  "$build/native/tools/release-service/tovalin-release-service" --port 8443 \
    --cert "$build/test-tls/server.pem" --key "$build/test-tls/server.key" \
    --secret "$build/test-keys/release.secret" --release "$folder" --scenario-file "$scenario" >"$log" 2>&1 &
  release_service_pid=$!
  for _ in $(seq 1 100); do
    grep -q "listening on" "$log" 2>/dev/null && return 0
    kill -0 "$release_service_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the local release service did not start:" >&2
  cat "$log" >&2
  return 1
}

# True when something on this machine's network (this namespace) accepts connections
# on the release service's port: a service left running by another run, say.
release_service_port_taken() {
  (exec 3<>/dev/tcp/127.0.0.1/8443) 2>/dev/null
}

stop_release_service() {
  [ -n "${release_service_pid:-}" ] && kill "$release_service_pid" 2>/dev/null && wait "$release_service_pid" 2>/dev/null
  release_service_pid=""
}
