# Sourced by the scripts that build a tool from a Debian source package (tar.exe,
# libgcrypt for Windows).

# build_failure SCRIPT MESSAGE: says why SCRIPT stopped, with the end of its build log
# ($log) when there is one, and exits non-zero.
build_failure() {
  echo "$1: $2" >&2
  if [ -s "${log:-}" ]; then
    echo "$1: last lines of the build log:" >&2
    tail -n 25 "$log" >&2
  fi
  exit 1
}

# fetch_debian_source SCRATCH PACKAGE[=VERSION] LOG unpacks the
# package, with Debian's patches applied, under SCRATCH/source. It fetches through a
# scratch source list made from the machine's own Debian archives (same addresses,
# suites and keyrings; every "Types:" line becomes deb-src, so security updates count
# too), so the machine's apt set-up is left as it is. Output goes to LOG; false on
# failure, with FETCH_FAILURE saying which step failed.
fetch_debian_source() {
  local scratch="$1" package="$2" log="$3" sources=/etc/apt/sources.list.d/debian.sources
  if [ ! -f "$sources" ]; then
    FETCH_FAILURE="$sources is missing: the Debian archive to fetch the source from is unknown"
    return 1
  fi
  mkdir -p "$scratch/sources" "$scratch/lists/partial" "$scratch/cache/archives/partial" "$scratch/source"
  sed -E 's/^Types:.*/Types: deb-src/' "$sources" >"$scratch/sources/debian-src.sources"
  local apt=(apt-get -q
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$scratch/sources"
    -o Dir::State::Lists="$scratch/lists"
    -o Dir::Cache="$scratch/cache")
  if ! "${apt[@]}" update >>"$log" 2>&1; then
    FETCH_FAILURE="apt-get update of the source archives failed"
    return 1
  fi
  # apt-get source unpacks with dpkg-source, which applies Debian's patches (security fixes).
  if ! (cd "$scratch/source" && "${apt[@]}" source "$package") >>"$log" 2>&1; then
    FETCH_FAILURE="apt-get source $package failed"
    return 1
  fi
}
