#!/usr/bin/env bash
# Takes the README's pictures: builds the desktop program, starts it fresh (no default.cfg)
# under a virtual X display and saves the window to docs/main-window.png; then the card-pins
# dialog of the Orvel form (GPIO Default under P0_) to docs/card-pins.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" test
(cd "$root" && cmake --preset default >/dev/null &&
  cmake --build build --target brenvale brenvale_card_pins_screenshot >/dev/null)

fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
cp "$root/build/brenvale" "$fresh/"
mkdir -p "$root/docs"
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  "$fresh/brenvale" --screenshot "$root/docs/main-window.png"
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  "$root/build/tests/gui/brenvale_card_pins_screenshot" "$root/docs/card-pins.png"
echo "$root/docs/main-window.png" "$root/docs/card-pins.png"
