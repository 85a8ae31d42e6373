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
# test run starting one program after another starts wine once. It ends by
# itself. When this call starts it (status 0; 2 when one runs already), wine's
# background services start too, with no standard streams: started by the
# program below they would hold its output pipes open after it exits, and
# whoever reads them would wait for the server to end.
server="$(dirname "$wine")/wineserver"
[ -x "$server" ] || server="$(command -v wineserver || true)"
if [ -n "$server" ] && "$server" -p30 </dev/null >/dev/null 2>&1; then
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
exec "$wine" "$@"
