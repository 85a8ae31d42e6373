#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the top) on every source file under src/ that a
# configured build compiles; fails on any finding.
# usage: tools/run-lint.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
tidy=$(command -v clang-tidy || true)
if [ -z "$tidy" ]; then
    echo "run-lint: clang-tidy is not installed (tools/install-deps.sh installs it)" >&2
    exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "run-lint: $build/compile_commands.json is missing: configure that build first" >&2
    exit 1
fi

# The build's own list, so that a file outside this configuration (the window
# without TAVRIX_GUI) is not checked without its flags; generated files are not ours.
mapfile -t files < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | sed 's/^"file": "//; s/"$//' |
    grep "^$root/src/" | grep -v '_autogen/' | sort -u)
if [ ${#files[@]} -eq 0 ]; then
    echo "run-lint: no source file of src/ in $build/compile_commands.json" >&2
    exit 1
fi

echo "clang-tidy on ${#files[@]} files of src/"
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" "$tidy" -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "clang-tidy: no finding"
