#!/usr/bin/env bash
# How close a whole `brenvale-cli generate` of the full Orvel project comes to the floor of its
# work: a minimal C program that writes the same five files aside, syncs and renames each; and
# the same program doing, call for call, what the program does to replace the project all at
# once and keep the user's work (a folder lock, the repair check, the manifest and the old files
# read and hashed, every file and the manifest written aside, a journal, the renames, the syncs
# and the cleanup). Each run regenerates over the project of the run before.
# Runs each RUNS times (default 50), in turns, and prints the median wall and CPU time of each
# and their ratios. A benchmark, never a test: the numbers depend on the machine.
#   bench/startup.sh [RUNS] [BRENVALE_CLI]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-50}"
cli="${2:-$root/build/brenvale-cli}"
[ -x "$cli" ] || { echo "startup: build brenvale-cli first (cmake --build --preset default)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/floor" "$root/bench/startup/floor.c"
cc -O2 -o "$work/runner" "$root/bench/startup/runner.c"

# The files the floor writes: the very project the command line writes.
export SOURCE_DATE_EPOCH=1797066307
"$cli" generate --gpio-card 1 --gpio-prefix P0_ -o "$work/source/Orvel.qpf" >/dev/null
mkdir -p "$work/floor-out" "$work/together-out" "$work/cli-out"
sources=("$work"/source/Orvel.{qpf,qsf,v,sdc,htm})

# The three take turns in rounds of ten runs each, so that a slow spell of the machine (its
# syncs vary by a sixth between minutes on a virtual machine) falls on all three alike; each
# figure is the median of the rounds' medians.
rounds=$(( (runs + 9) / 10 ))
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for ((round = 0; round < rounds; ++round)); do
  "$work/runner" 10 "$work/run.out" "$cli" generate --gpio-card 1 --gpio-prefix P0_ \
    -o "$work/cli-out/Orvel.qpf" >>"$work/cli.times"
  "$work/runner" 10 "$work/run.out" "$work/floor" "$work/floor-out" "${sources[@]}" \
    >>"$work/floor.times"
  "$work/runner" 10 "$work/run.out" "$work/floor" --together "$work/together-out" \
    "${sources[@]}" >>"$work/together.times"
done
for name in cli floor together; do
  read -r "${name}Wall" < <(cut -d' ' -f1 "$work/$name.times" | median)
  read -r "${name}Cpu" < <(cut -d' ' -f2 "$work/$name.times" | median)
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%9.2f", a / (b > 0 ? b : 1) }'; }
printf 'median of %d rounds of 10 runs     wall (us)   CPU (us)\n' "$rounds"
printf 'brenvale-cli generate              %9d  %9d\n' "$cliWall" "$cliCpu"
printf 'floor                              %9d  %9d\n' "$floorWall" "$floorCpu"
printf 'floor, the program'"'"'s protocol       %9d  %9d\n' "$togetherWall" "$togetherCpu"
printf 'ratio to the floor                 %s  %s\n' "$(ratio "$cliWall" "$floorWall")" \
  "$(ratio "$cliCpu" "$floorCpu")"
printf 'ratio to the protocol floor        %s  %s\n' "$(ratio "$cliWall" "$togetherWall")" \
  "$(ratio "$cliCpu" "$togetherCpu")"
