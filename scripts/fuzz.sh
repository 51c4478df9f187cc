#!/usr/bin/env bash
# Runs the settings fuzzer for SECONDS (default 60) on a copy of the seed corpus: arbitrary
# bytes as every board's settings block, each accepted block generated and cross-checked. A
# crash or a failed cross-check stops it with the input that caused it.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/setup.sh" fuzz
cd "$root"
cmake --preset fuzz >/dev/null
if ! cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)" \
    --target brenvale_settings_fuzzer >"$root/build-fuzz/build.log" 2>&1; then
  grep -E "error|Error" -A3 "$root/build-fuzz/build.log" | head -n 40 >&2
  echo "fuzz: the fuzzer did not build; see build-fuzz/build.log" >&2
  exit 2
fi

corpus="$(mktemp -d)"
artifacts="$root/build-fuzz/artifacts"
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$artifacts"
cp "$root"/tests/fuzz/corpus/*.cfg "$corpus/"
"$root/build-fuzz/tests/fuzz/brenvale_settings_fuzzer" "$corpus" \
  -max_total_time="$seconds" -max_len=512 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" 2>&1 | tee "$root/build-fuzz/fuzz.log" |
  grep -E "^(INFO: Seed|#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==|cross-check|SUMMARY)" || true
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "fuzz: the fuzzer stopped (exit $status); see build-fuzz/fuzz.log and $artifacts" >&2
  exit 1
fi
