#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its committed corpus.
# usage: tools/run-fuzzers.sh FUZZ_BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
dir=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for target in "$dir"/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    mkdir -p "$work/$name"
    # A target built on the emulated Extended starts from the corpus of its original.
    corpus=$root/fuzz/corpus/${name%_emulated}
    # New inputs go to the scratch folder; the committed corpus is only read.
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$work/$name-" "$work/$name" "$corpus" >"$work/$name.log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || echo '?')
        echo "fuzz $name: $runs inputs in ${seconds}s, no finding"
        # A target that counts its own comparisons says so on its last line.
        grep -h 'operations compared' "$work/$name.log" | tail -n 1 || true
    else
        echo "fuzz $name: FINDING"
        tail -n 40 "$work/$name.log"
        for artifact in "$work/$name"-*; do
            [ -f "$artifact" ] && { echo "input ($artifact):"; od -c "$artifact" | head -n 20; }
        done
        status=1
    fi
done
exit $status
