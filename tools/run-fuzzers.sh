#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its committed corpus.
# usage: tools/run-fuzzers.sh FUZZ_BUILD_DIR SECONDS_PER_TARGET
#
# Each target is one process on one core and runs for its whole time whatever
# the others do, so the targets run side by side, as many at once as this
# process may use cores (FUZZ_JOBS overrides); the reports come in target order.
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

jobs=${FUZZ_JOBS:-$(nproc)}
targets=()
for target in "$dir"/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    targets+=("$target")
done
ran=${#targets[@]}

# One run; its status is kept beside its log for the report.
fuzz_one() {
    local target=$1 name
    name=$(basename "$target")
    mkdir -p "$work/$name" "$work/$name.artifacts"
    # A target built on the emulated Extended starts from the corpus of its original.
    local corpus=$root/fuzz/corpus/${name%_emulated}
    # New inputs go to the scratch folder; the committed corpus is only read.
    local rc=0
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$work/$name.artifacts/" "$work/$name" "$corpus" >"$work/$name.log" 2>&1 || rc=$?
    echo "$rc" >"$work/$name.status"
}

running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    fuzz_one "$target" &
    running=$((running + 1))
done
wait || true

status=0
for target in "${targets[@]}"; do
    name=$(basename "$target")
    if [ "$(cat "$work/$name.status" 2>/dev/null || echo 1)" = 0 ]; then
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
