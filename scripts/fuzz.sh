#!/usr/bin/env bash
# Runs the fuzzers for SECONDS (default 60) between them, each on a copy of its seeds: arbitrary
# bytes as every board's settings block (each accepted block generated and cross-checked), as a
# settings text (each imported text composed again and cross-checked), as a card file (each
# sound card built and recorded), and as a board file (each sound board's project generated).
# A crash or a failed cross-check stops it with the input that caused it.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/setup.sh" fuzz
cd "$root"
cmake --preset fuzz >/dev/null
fuzzers=(brenvale_settings_fuzzer brenvale_settings_text_fuzzer brenvale_card_file_fuzzer
  brenvale_board_file_fuzzer)
if ! cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)" \
    --target "${fuzzers[@]}" >"$root/build-fuzz/build.log" 2>&1; then
  grep -E "error|Error" -A3 "$root/build-fuzz/build.log" | head -n 40 >&2
  echo "fuzz: the fuzzers did not build; see build-fuzz/build.log" >&2
  exit 2
fi

work="$(mktemp -d)"
artifacts="$root/build-fuzz/artifacts"
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts" "$work/settings" "$work/texts" "$work/cards" "$work/boards"
cp "$root"/tests/fuzz/corpus/*.cfg "$work/settings/"
cp "$root"/tests/fuzz/corpus/*.toml "$work/texts/"
cp "$root"/cards/*.toml "$work/cards/"
for file in "$root"/boards/*/board.toml "$root"/tests/boards/*/board.toml; do
  cp "$file" "$work/boards/$(basename "$(dirname "$file")").toml"
done

# One fuzzer on its seeds for its share of the time; its log goes to build-fuzz/<name>.log.
run() {
  local fuzzer="$1" seeds="$2" length="$3" share="$4"
  "$root/build-fuzz/tests/fuzz/$fuzzer" "$seeds" \
    -max_total_time="$share" -max_len="$length" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" >"$root/build-fuzz/$fuzzer.log" 2>&1
  local status=$?
  grep -E "^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|==[0-9]+==|cross-check|SUMMARY)" \
    "$root/build-fuzz/$fuzzer.log" | sed "s/^/$fuzzer: /" || true
  return $status
}
share=$((seconds / 4 > 1 ? seconds / 4 : 1))
status=0
run brenvale_settings_fuzzer "$work/settings" 512 "$share" || status=$?
[ "$status" -eq 0 ] &&
  { run brenvale_settings_text_fuzzer "$work/texts" 65536 "$share" || status=$?; }
[ "$status" -eq 0 ] && { run brenvale_card_file_fuzzer "$work/cards" 65536 "$share" || status=$?; }
[ "$status" -eq 0 ] && { run brenvale_board_file_fuzzer "$work/boards" 65536 "$share" || status=$?; }
# The runs of the four together, as the summary reports them.
cat "$root"/build-fuzz/brenvale_*_fuzzer.log >"$root/build-fuzz/fuzz.log"
if [ "$status" -ne 0 ]; then
  echo "fuzz: a fuzzer stopped (exit $status); see build-fuzz/*.log and $artifacts" >&2
  exit 1
fi
