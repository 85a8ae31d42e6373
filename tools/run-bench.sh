#!/usr/bin/env bash
# Runs the benchmarks of a build (default build/release) and ends with one line per figure.
set -euo pipefail

build=${1:-build/release}
log=$build/bench/bench.log
: >"$log"
status=0

# A program that fails leaves its figures out; the others still run.
run() {
    echo "== $*" | tee -a "$log"
    "$@" 2>&1 | tee -a "$log" || status=1
}

run "$build/bench/tavrix_bench"
if [ -x "$build/bench/window/tavrix_window_bench" ]; then
    run "$build/bench/window/tavrix_window_bench"
else
    echo "tavrix_window_bench was not built (TAVRIX_GUI off): no window figures" | tee -a "$log"
fi
run "$build/bench/memory/tavrix_memory_bench"

echo
grep '^figure ' "$log" || true
# A beaten floor fails its program, as does a run that cannot be measured.
if [ $status -ne 0 ]; then
    echo "make bench: FAILED: a figure failed or could not be measured (see above and $log)" >&2
fi
exit $status
