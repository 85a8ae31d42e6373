#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tavrix need, when missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkgconf dpkg-dev
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation
    libmuparser-dev
    # The reference the elementary functions are proved against, in the tests only.
    libmpfr-dev
    # Boost.Multiprecision (header-only): the exact rationals of the course commands, and the
    # integers that read number literals and write doubles in decimal.
    libboost-dev
    clang libclang-rt-14-dev clang-tidy clang-format
    locales
    lintian appstream desktop-file-utils qt6-translations-l10n
    poppler-utils
    # The LaTeX of the worked solution is compiled in the tests, as a teacher's TeX compiles it.
    texlive-latex-base texlive-latex-recommended texlive-lang-cyrillic
    # TikZ, for the drawings of the geometry tasks.
    texlive-pictures
    # The cross builds and what runs them: Debian's cross compilers (its
    # gcc-multilib conflicts with them, so 32-bit x86 is a cross target too),
    # GoogleTest's sources to build for each target, qemu and wine.
    g++-aarch64-linux-gnu g++-i686-linux-gnu g++-mingw-w64-x86-64-posix googletest
    qemu-user wine64
    # The WebAssembly build of the core, run under Node.js (emscripten needs it).
    emscripten nodejs
    # The browser page's tests drive Debian's Chromium.
    chromium
    # The identity check is a Python script.
    python3
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm builds the browser page; Debian ships it apart from nodejs, whose other
# builds bring their own.
if ! command -v npm >/dev/null; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
fi

# The tests also run in a Russian locale, whose decimal separator is the comma.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "Generating the ru_RU.UTF-8 locale"
    $sudo sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi
