# Shared by the scripts: folders and the build steps that both the tests and the demo use.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
jobs="${CORVANE_JOBS:-2}"

# Native build with AddressSanitizer and UBSan: unit tests and tools.
build_native() {
  cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON >/dev/null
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

# Windows build for tests and the demo: its own service address and release key.
build_windows() {
  local key
  key="$(test_release_key)"
  cmake -S "$root" -B "$build/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DTOVALIN_SERVICE_BASE="https://localhost:8443" -DTOVALIN_DOWNLOAD_HOST="localhost" \
    -DTOVALIN_RELEASE_KEYS="r1=$key" >/dev/null
  cmake --build "$build/windows" -j "$jobs"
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
