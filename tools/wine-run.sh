#!/usr/bin/env bash
# Runs a Windows program under wine with Tavrix's own wine prefix (build/wine),
# so the tests neither use nor change the user's ~/.wine. The first start
# creates the prefix, which takes about ten seconds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${TAVRIX_WINEPREFIX:-$root/build/wine}"
export WINEDEBUG=-all
# No Mono or Gecko: the console programs need neither, and asking for them would stall the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
mkdir -p "$WINEPREFIX"
# A wine server that outlives each program by 30 s instead of 3 s, so that a
# test run starting one program after another starts the server once. It ends
# by itself; when one is running already, this start does nothing.
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server="$(command -v wineserver || true)"
[ -z "$server" ] || "$server" -p30 2>/dev/null || true
exec "$wine" "$@"
