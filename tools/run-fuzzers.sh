#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its committed corpus.
# usage: tools/run-fuzzers.sh FUZZ_BUILD_DIR SECONDS_PER_TARGET
#
# A finding (crash, leak, timeout, foreign exception) is kept as
# build/fuzz-findings/TARGET-KIND-HASH and printed as a hex dump; rerun it with
# `FUZZ_BUILD_DIR/TARGET FILE`. Once fixed, copy the file into
# fuzz/corpus/TARGET/ so that every later run replays it.
set -euo pipefail
dir=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
findings=$root/build/fuzz-findings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
ran=0
for target in "$dir"/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    ran=$((ran + 1))
    mkdir -p "$work/$name" "$work/$name.artifacts"
    # A target built on the emulated Extended starts from the corpus of its original.
    corpus=$root/fuzz/corpus/${name%_emulated}
    # New inputs go to the scratch folder; the committed corpus is only read.
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$work/$name.artifacts/" "$work/$name" "$corpus" >"$work/$name.log" 2>&1; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || echo '?')
        echo "fuzz $name: $runs inputs in ${seconds}s, no finding"
        # A target that counts its own comparisons says so on its last line.
        grep -h 'operations compared' "$work/$name.log" | tail -n 1 || true
    else
        status=1
        echo "fuzz $name: FINDING"
        tail -n 40 "$work/$name.log"
        mkdir -p "$findings"
        kept=0
        for artifact in "$work/$name.artifacts"/*; do
            [ -f "$artifact" ] || continue
            # libFuzzer names them KIND-HASH (crash-, leak-, timeout-, oom-).
            saved=$findings/$name-$(basename "$artifact")
            cp "$artifact" "$saved"
            kept=$((kept + 1))
            echo "input kept as $saved ($(wc -c <"$saved") bytes):"
            od -A x -t x1z -v "$saved" | head -n 64
        done
        [ "$kept" -gt 0 ] || echo "no input was written; the log above is all there is"
    fi
done

if [ "$ran" -eq 0 ]; then
    echo "run-fuzzers: no fuzz target in $dir (was it built with TAVRIX_FUZZ=ON?)" >&2
    exit 1
fi
exit $status
