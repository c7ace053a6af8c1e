#!/usr/bin/env bash
# Runs every test: the native unit tests (sanitizers), the fuzz targets briefly, the
# Windows tests under Wine, every benchmark once, the end-to-end suite and the release
# pipeline. Each suite ends with a summary line with its duration; the exit code is 0
# only when every suite passed.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$root/scripts/bootstrap.sh" || exit 1

failed=0
suite_started=$SECONDS
run_started=$SECONDS
durations=()
# Starts timing a suite (its build included).
begin_suite() { suite_started=$SECONDS; }
# Notes the suite's duration, as text in `took` and in the list printed at the end.
suite_time() {
  local seconds=$((SECONDS - suite_started))
  took="$((seconds / 60)) min $((seconds % 60)) s"
  durations+=("$1: $took")
}
summary() {  # name, ctest exit code, log
  local counts
  counts=$(grep -E 'tests passed|tests failed' "$3" | tail -n 1)
  suite_time "$1"
  if [ "$2" -eq 0 ]; then echo "== $1: PASSED ($counts; $took)"; else echo "== $1: FAILED ($counts; $took)"; failed=1; fi
}
# A suite without ctest counts: name, exit code.
verdict() {
  suite_time "$1"
  if [ "$2" -eq 0 ]; then echo "== $1: PASSED ($took)"; else echo "== $1: FAILED ($took)"; failed=1; fi
}

echo "== building the native tests"
begin_suite
if build_native; then
  ctest --test-dir "$build/native" --output-on-failure -j "$jobs" 2>&1 | tee "$build/native-tests.log"
  summary "native unit tests" "${PIPESTATUS[0]}" "$build/native-tests.log"
else
  verdict "native unit tests (build)" 1
fi

# Fuzzing: every reader of outside input, a few seconds per target from its saved
# inputs (clang's libFuzzer with ASan and UBSan, built in build/fuzz). Long runs are
# tools/fuzz/run.sh TARGET.
echo "== fuzzing the readers briefly"
begin_suite
"$root/tools/fuzz/run.sh" --ci 2>&1 | tee "$build/fuzz-ci.log"
verdict "fuzz targets" "${PIPESTATUS[0]}"

echo "== building the Windows program and tests"
begin_suite
if build_windows; then
  export WINEPREFIX="$build/windows/wine-prefix" WINEDEBUG=-all
  # The prefix gets tar.exe and trusts the test CA (prepare-prefix.sh reads these variables).
  if build_test_tar_exe; then
    export CORVANE_TAR_EXE="$build/tools/tar.exe"
  else
    echo "== tar.exe for Wine: FAILED"; failed=1
  fi
  if make_test_certificates; then
    export CORVANE_TEST_CA_DER="$build/test-tls/ca.der"
    export CORVANE_TRUST_CERTIFICATE_EXE="$build/windows/tools/wine/trust-certificate.exe"
  else
    echo "== test certificates: FAILED"; failed=1
  fi
  start_virtual_display
  wineserver -k 2>/dev/null || true  # no program left over from an earlier run in this prefix
  "$root/tools/wine/prepare-prefix.sh"
  wineserver -p 2>/dev/null  # one wineserver for the whole run
  # Start the prefix's own services now, detached from CTest: a service started by the
  # first test would hold that test's output pipe open and CTest would wait for ever.
  "$root/tools/wine/run-in-prefix.sh" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
  # The local release service the Windows tests talk to: release 1.2.0 of the stand-in
  # plug-in, answering by the scenario word the tests write; the word "newer" serves
  # release 1.3.0 from release-newer.
  service="$build/windows/release-service"
  rm -rf "$service" && mkdir -p "$service" && echo normal >"$service/scenario"
  publish_test_release "$service/release" "$build/windows/tests/win/fixtures/plugin-current/Tovalin.aip" 1.2.0 &&
    publish_test_release "$service/release-newer" "$build/windows/tests/win/fixtures/plugin-newer/Tovalin.aip" 1.3.0 &&
    start_release_service "$service/release" "$service/scenario" || failed=1
  ctest --test-dir "$build/windows" --output-on-failure 2>&1 | tee "$build/windows-tests.log"
  summary "Windows tests under Wine" "${PIPESTATUS[0]}" "$build/windows-tests.log"
  stop_release_service
  wineserver -k 2>/dev/null || true

  # Every benchmark once with its fewest rounds, in the same prefix and display, so
  # that none stops building or working unseen; their figures are not judged.
  echo "== benchmarks, once each"
  begin_suite
  CORVANE_BENCH_PREFIX="$WINEPREFIX" bash "$root/scripts/bench.sh" --once 2>&1 | tee "$build/bench-once.log"
  verdict "benchmarks (once each)" "${PIPESTATUS[0]}"
  wineserver -k 2>/dev/null || true

  # The end-to-end suite: the real Manager in a prefix of its own (build/windows/e2e),
  # driven with keys on the same display, against a release service of its own on the
  # same port. It prints its own summary line.
  echo "== end-to-end suite"
  begin_suite
  E2E_WINDOWS_BUILD="$build/windows" "$root/tests/e2e/run.sh" 2>&1 | tee "$build/e2e-tests.log"
  verdict "end-to-end suite" "${PIPESTATUS[0]}"

  stop_virtual_display
else
  verdict "Windows tests under Wine (build)" 1
fi

# The release pipeline: two builds of the Manager in different folders are identical,
# and it signs, verifies and is published as a vendor does it.
echo "== release pipeline"
begin_suite
bash "$root/tests/release/run.sh"
verdict "release pipeline" $?

total=$((SECONDS - run_started))
echo "== durations (the Windows tests include building the Windows tree):"
printf '   %s\n' "${durations[@]}"
echo "== whole run: $((total / 60)) min $((total % 60)) s"
exit $failed
