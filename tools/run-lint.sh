#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the top) on every source file under src/ that a
# configured build compiles and on the page's module (web/module/), then checks
# that every C++ file of src/, tests/, bench/, fuzz/ and web/module/ is as
# clang-format (.clang-format) writes it; fails on any finding.
# usage: tools/run-lint.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
tidy=$(command -v clang-tidy || true)
format=$(command -v clang-format || true)
if [ -z "$tidy" ] || [ -z "$format" ]; then
    echo "run-lint: clang-tidy or clang-format is not installed (tools/install-deps.sh installs them)" >&2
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

# The page's module is compiled only by emscripten's build, which need not be
# configured: it is read with the core's own flags, taken from the build's
# command for one core file, and a stand-in for emscripten's header.
mapfile -t flags < <(python3 - "$build/compile_commands.json" <<'PY'
import json, shlex, sys
entry = next(e for e in json.load(open(sys.argv[1])) if e["file"].endswith("/src/shell/CommandRun.cpp"))
words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
keep, skip = [], False
for word in words[1:]:
    if skip:
        skip = False
    elif word in ("-o", "-c", "-MF", "-MT"):
        skip = True
    elif not word.startswith("-Werror"):
        keep.append(word)
print("\n".join(keep))
PY
)
module_files=("$root"/web/module/*.cpp)
echo "clang-tidy on ${#module_files[@]} files of web/module/"
for file in "${module_files[@]}"; do
    "$tidy" --quiet --extra-arg=-Wno-unknown-warning-option "$file" -- "${flags[@]}" -isystem "$root/tools/lint"
done
echo "clang-tidy: no finding"

mapfile -t formatted < <(cd "$root" && find src tests bench fuzz web/module \( -name '*.cpp' -o -name '*.h' \) \
    -not -path '*/node_modules/*' | sort)
echo "clang-format on ${#formatted[@]} files"
(cd "$root" && "$format" --dry-run -Werror "${formatted[@]}")
echo "clang-format: every file formatted"
