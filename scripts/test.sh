#!/usr/bin/env bash
# The one test command: installs what is missing, checks the sources' format, builds and runs
# every test, builds the Debian package and runs what it installs from a read-only prefix,
# builds the core and the command line again under the address and undefined-behaviour
# sanitizers and runs their tests, runs the fuzzers (settings blocks, card and board files) for
# a minute, then cross-builds the core and the command line for Windows and runs their tests
# under Wine. Ends with one summary line per run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
summary=()
failed=0

# Runs ctest on a preset and records "<name>: N passed, M failed" (and ", K skipped" when a
# test skipped itself).
run_tests() {
  local name="$1"
  shift
  local log
  log="$(mktemp)"
  local status=0
  ctest "$@" -j "$jobs" 2>&1 | tee "$log" | grep -E "tests passed|FAILED|Failed|\*\*\*" || true
  status=${PIPESTATUS[0]}
  local line total failures skipped
  line="$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -n 1)"
  total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")"
  failures="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")"
  skipped="$(grep -cE "^[[:space:]]*[0-9]+ - .*\(Skipped\)$" "$log" || true)"
  rm -f "$log"
  if [ -z "$line" ]; then
    summary+=("$name: no tests ran")
    failed=1
    return
  fi
  if [ "$skipped" -gt 0 ]; then
    summary+=("$name: $((total - failures - skipped)) passed, $failures failed, $skipped skipped")
  else
    summary+=("$name: $((total - failures)) passed, $failures failed")
  fi
  if [ "$status" -ne 0 ] || [ "$failures" -ne 0 ]; then failed=1; fi
}

# The fast lane first: the sources' format, before the long builds.
if format_line="$(scripts/format-check.sh)"; then
  summary+=("$format_line")
else
  summary+=("format: some files differ from .clang-format (scripts/format-check.sh --fix)")
  failed=1
fi

cmake --preset default -DBRENVALE_REQUIRE_TEST_TOOLS=ON
cmake --build --preset default -j "$jobs"
run_tests default --preset default

# The Debian package from the release preset, installed into a scratch root and run from there.
if package_line="$(scripts/package-test.sh | tail -n 1)"; then
  summary+=("$package_line")
else
  summary+=("${package_line:-package: the package test failed}")
  failed=1
fi

cmake --preset asan -DBRENVALE_REQUIRE_TEST_TOOLS=ON
cmake --build --preset asan -j "$jobs"
run_tests sanitizers --preset asan -L 'core|cli'

fuzz_status=0
scripts/fuzz.sh 60 || fuzz_status=$?
if [ "$fuzz_status" -eq 0 ]; then
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' build-fuzz/fuzz.log | grep -Eo '[0-9]+$' |
    awk '{ s += $1 } END { print s + 0 }')
  summary+=("fuzz: 60 s over settings blocks, settings texts, card files and board files, no fault ($runs runs)")
elif [ "$fuzz_status" -eq 2 ]; then
  summary+=("fuzz: the fuzzers did not build (build-fuzz/build.log)")
  failed=1
else
  summary+=("fuzz: a fault was found (build-fuzz/artifacts)")
  failed=1
fi

# The core and the command line for Windows (MinGW-w64), their tests under Wine.
cmake --preset windows
cmake --build --preset windows -j "$jobs"
run_tests windows --preset windows

printf '%s\n' "${summary[@]}"
exit "$failed"
