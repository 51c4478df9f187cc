#!/usr/bin/env bash
# What 50 board files of the user's own cost: brenvale-cli generate of a built-in board with
# and without them in the user's boards folder (a run for a built-in board reads none of them),
# and brenvale-cli boards --all, which reads and checks them all. Prints the median wall and
# CPU time of each. A benchmark, never a test: the numbers depend on the machine.
#   bench/user-boards.sh [RUNS] [BRENVALE_CLI]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-30}"
cli="${2:-$root/build/brenvale-cli}"
[ -x "$cli" ] || { echo "user-boards: build brenvale-cli first (cmake --build --preset default)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/runner" "$root/bench/startup/runner.c"
boards="$work/data/Corvanta/Brenvale/boards"
mkdir -p "$boards" "$work/empty" "$work/out-empty" "$work/out-full"
for i in $(seq -w 1 50); do
  sed -e '/^number = /d' -e '/^preferred = /d' -e "s/^name = \"Orvel\"/name = \"Mine$i\"/" \
    -e "s/^folder = \"ORVEL\"/folder = \"MINE$i\"/" "$root/boards/orvel/board.toml" \
    >"$boards/mine$i.toml"
done
export SOURCE_DATE_EPOCH=1797066307

time_of() {  # label, data folder, arguments...
  local label="$1" data="$2"
  shift 2
  printf '%-42s %s\n' "$label" \
    "$(XDG_DATA_HOME="$data" "$work/runner" "$runs" "$work/run.out" "$cli" "$@")"
}
printf '%-42s %s\n' "median of $runs runs" "wall (us) CPU (us)"
time_of "generate orvel, no board files" "$work/empty" \
  generate --board orvel -o "$work/out-empty/Orvel.qpf"
time_of "generate orvel, 50 board files" "$work/data" \
  generate --board orvel -o "$work/out-full/Orvel.qpf"
time_of "boards --all, no board files" "$work/empty" boards --all
time_of "boards --all, 50 board files" "$work/data" boards --all
