#!/usr/bin/env bash
# How soon the desktop program's first window is mapped, against the floor: an empty Qt Widgets
# window of the same size. Each is started RUNS times (default 15), in turns, on a virtual X
# display, and timed from its start to the first map of a top-level window. Prints the median
# of each and their ratio. A benchmark, never a test: the numbers depend on the machine.
#   bench/first-window.sh [RUNS] [BUILD_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
build="${2:-$root/build}"
for program in "$build/brenvale" "$build/bench/minimal-window"; do
  [ -x "$program" ] || { echo "first-window: build $program first" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/mapwatch" "$root/bench/first-window/mapwatch.c" -lX11
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

measure() {
  # Learn the program's window size, then alternate the program and an empty window of it.
  read -r _ size < <("$work/mapwatch" "$build/brenvale")
  local width="${size%x*}" height="${size#*x}"
  : >"$work/program.times"
  : >"$work/floor.times"
  : >"$work/text.times"
  for ((i = 0; i < runs; ++i)); do
    "$work/mapwatch" "$build/brenvale" | cut -d' ' -f1 >>"$work/program.times"
    "$work/mapwatch" "$build/bench/minimal-window" "$width" "$height" | cut -d' ' -f1 \
      >>"$work/floor.times"
    "$work/mapwatch" "$build/bench/minimal-window" "$width" "$height" --text | cut -d' ' -f1 \
      >>"$work/text.times"
  done
  median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  local program floor text
  program="$(median "$work/program.times")"
  floor="$(median "$work/floor.times")"
  text="$(median "$work/text.times")"
  printf 'first window (%sx%s), median of %d runs    mapped after (us)\n' "$width" "$height" "$runs"
  printf 'brenvale                                 %9d\n' "$program"
  printf 'empty Qt Widgets window of the size      %9d\n' "$floor"
  printf 'the same with one line of text           %9d\n' "$text"
  awk -v a="$program" -v b="$floor" 'BEGIN { printf "ratio to the empty window                %9.2f\n", a / b }'
  awk -v a="$program" -v b="$text" 'BEGIN { printf "ratio to the window with text            %9.2f\n", a / b }'
}

# Always on a display of its own, so that no window manager or other program takes part.
if [ -n "${FIRST_WINDOW_XVFB:-}" ]; then
  measure
else
  FIRST_WINDOW_XVFB=1 xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$runs" "$build"
fi
