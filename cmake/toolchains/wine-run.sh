#!/usr/bin/env bash
# Runs a program of the Windows cross build under Wine: wine-run.sh <prefix> <program> [args].
# The prefix is made on first use, once even when several tests start together; Wine prints
# no debug output and asks for no Mono or Gecko install.
set -euo pipefail
prefix="$1"
shift
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Debian's 64-bit loader itself, without the wrapper script that looks for a 32-bit Wine.
wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
  wine="$(command -v wine64 || command -v wine)"
fi
export WINELOADER="${WINELOADER:-$wine}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot -i >"$WINEPREFIX.log" 2>&1
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
