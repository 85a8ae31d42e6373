#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tavrix need, when missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkgconf
    libgtest-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation
    libmuparser-dev
    clang libclang-rt-14-dev
    locales
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
