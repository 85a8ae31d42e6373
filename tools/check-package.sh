#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it the way Debian
# would: lintian finds no error and no warning, the AppStream metadata and the
# desktop entry validate, the control fields are the project's, and unpacked
# into a scratch root every file lands where it belongs and both programs
# run from there.
#
#   tools/check-package.sh BUILD_DIR VERSION MAINTAINER
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 BUILD_DIR VERSION MAINTAINER" >&2
    exit 2
fi
build=$1
version=$2
maintainer=$3

for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate; do
    if ! command -v "$tool" >/dev/null; then
        echo "check-package: $tool is missing (tools/install-deps.sh installs it)" >&2
        exit 1
    fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavrix-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# The package is written into the scratch folder, so the one `make package`
# leaves in the build tree is not touched.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack failed"
fi
debs=("$scratch"/out/*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "expected one .deb from cpack, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# lintian refuses to run as root unless told; CI runs as root. Informational
# and pedantic tags are shown but do not fail the check.
lintian_root=()
[ "$(id -u)" -ne 0 ] || lintian_root=(--allow-root)
lintian "${lintian_root[@]}" --fail-on error,warning --display-info --pedantic "$deb" ||
    fail "lintian reports errors or warnings (above)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tavrix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is '$version'"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer is '$(field Maintainer)', configured '$maintainer'"
field Depends | grep -Eq '(^|, )qt6-translations-l10n(,|$)' || fail "Depends lacks qt6-translations-l10n: $(field Depends)"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
expected="usr/bin/Tavrix
usr/bin/tavrix-cli
usr/share/applications/org.tavrix.Tavrix.desktop
usr/share/doc/tavrix/changelog.gz
usr/share/doc/tavrix/copyright
usr/share/icons/hicolor/scalable/apps/org.tavrix.Tavrix.svg
usr/share/man/man1/Tavrix.1.gz
usr/share/man/man1/tavrix-cli.1.gz
usr/share/man/ru/man1/Tavrix.1.gz
usr/share/metainfo/org.tavrix.Tavrix.metainfo.xml"
actual=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the package's files differ from the expected list (- expected, + packaged)"
fi

appstreamcli validate --strict --no-net "$root/usr/share/metainfo/org.tavrix.Tavrix.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
appstreamcli validate-tree --strict --no-net "$root" || fail "the installed tree does not validate for AppStream"
desktop-file-validate "$root/usr/share/applications/org.tavrix.Tavrix.desktop" ||
    fail "the desktop entry does not validate"

# The packaged (stripped) console program runs and reports the project's version.
cli=$root/usr/bin/tavrix-cli
[ "$("$cli" --version)" = "tavrix-cli $version" ] || fail "tavrix-cli --version prints '$("$cli" --version)'"
[ "$(printf '1,2\n3,4' | LC_ALL=C "$cli" det | tail -n 1)" = " = 1*4-3*2 = -2" ] ||
    fail "the packaged tavrix-cli does not compute a determinant"

# The packaged window program starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/Tavrix" >"$scratch/window.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
    cat "$scratch/window.log" >&2
    fail "the packaged Tavrix exited with status $status instead of running until stopped"
fi

echo "check-package: $(basename "$deb") is clean"
