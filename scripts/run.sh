#!/usr/bin/env bash
# Builds Brenvale, then opens the desktop program. With arguments, or without a display, it
# runs the command line instead: scripts/run.sh generate --gpio-card "GPIO Default" ...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/setup.sh" run
(cd "$root" && cmake --preset default >/dev/null)
targets=(--target brenvale-cli)
if [ -f "$root/src/app/CMakeLists.txt" ]; then
  targets+=(--target brenvale)
fi
cmake --build "$root/build" -j "$(nproc 2>/dev/null || echo 2)" "${targets[@]}" >/dev/null

if [ $# -gt 0 ]; then
  exec "$root/build/brenvale-cli" "$@"
fi
if [ -x "$root/build/brenvale" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/brenvale"
fi
echo "No display: here is the command line. Example:" >&2
echo "  scripts/run.sh generate --project blink --gpio-card \"GPIO Default\" --gpio-prefix P0_" >&2
exec "$root/build/brenvale-cli" --help
