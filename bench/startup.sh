#!/usr/bin/env bash
# How close a whole `brenvale-cli generate` of the full Orvel project comes to the floor of its
# work: a minimal C program that writes the same five files aside, syncs and renames each; and
# the same program doing, call for call, what the program does to replace the project all at
# once and keep the user's work (a folder lock, the repair check, the manifest and the old files
# read and hashed, every file and the manifest written aside, a journal, the renames, the syncs
# and the cleanup). Each run regenerates over the project of the run before.
# Runs each RUNS times (default 50), one after the other, and prints the median wall and CPU
# time of each and their ratios. A benchmark, never a test: the numbers depend on the machine.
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

read -r cliWall cliCpu < <("$work/runner" "$runs" "$work/run.out" "$cli" generate --gpio-card 1 \
  --gpio-prefix P0_ -o "$work/cli-out/Orvel.qpf")
read -r floorWall floorCpu < <("$work/runner" "$runs" "$work/run.out" "$work/floor" \
  "$work/floor-out" "${sources[@]}")
read -r togetherWall togetherCpu < <("$work/runner" "$runs" "$work/run.out" "$work/floor" \
  --together "$work/together-out" "${sources[@]}")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%9.2f", a / (b > 0 ? b : 1) }'; }
printf 'median of %d runs                  wall (us)   CPU (us)\n' "$runs"
printf 'brenvale-cli generate              %9d  %9d\n' "$cliWall" "$cliCpu"
printf 'floor                              %9d  %9d\n' "$floorWall" "$floorCpu"
printf 'floor, the program'"'"'s protocol       %9d  %9d\n' "$togetherWall" "$togetherCpu"
printf 'ratio to the floor                 %s  %s\n' "$(ratio "$cliWall" "$floorWall")" \
  "$(ratio "$cliCpu" "$floorCpu")"
printf 'ratio to the protocol floor        %s  %s\n' "$(ratio "$cliWall" "$togetherWall")" \
  "$(ratio "$cliCpu" "$togetherCpu")"
