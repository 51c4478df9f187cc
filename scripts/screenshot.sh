#!/usr/bin/env bash
# Takes the README's picture of the main window: builds the desktop program, starts it fresh
# (no default.cfg) under a virtual X display and saves the window to docs/main-window.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" test
(cd "$root" && cmake --preset default >/dev/null && cmake --build build --target brenvale >/dev/null)

fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
cp "$root/build/brenvale" "$fresh/"
mkdir -p "$root/docs"
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  "$fresh/brenvale" --screenshot "$root/docs/main-window.png"
echo "$root/docs/main-window.png"
