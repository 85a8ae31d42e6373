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
exec "$wine" "$@"
