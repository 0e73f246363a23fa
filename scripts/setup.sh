#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need,
# each named here: a package that is only recommended by another (clang's
# sanitizer and fuzzer runtimes, libclang-rt-14-dev) is not installed with it.
# Quick and silent when all of them are present already.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang
    libclang-rt-14-dev
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
    # lupdate and lrelease with their CMake functions; Qt's own translations
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev googletest libbenchmark-dev libdds-dev
    kdegames-card-data-kf5
    xvfb xauth imagemagick espeak-ng sox ngircd
    libssl3 ca-certificates openssl
    desktop-file-utils appstream file man-db
    libminiupnpc-dev libnatpmp-dev
    # the home router of the port-mapping tests (miniupnpd-nftables starts no service)
    miniupnpd-nftables miniupnpc natpmpc nftables iproute2 iputils-ping
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
