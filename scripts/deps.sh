#!/usr/bin/env bash
# Installs what building, running and testing need on Debian or Ubuntu, if it is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-paratype fonts-liberation fonts-dejavu-core
  qt6-translations-l10n
)
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb x11-utils xdotool imagemagick libbenchmark-dev
             desktop-file-utils appstream valgrind time
             dbus-daemon at-spi2-core python3-pyatspi xclip)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
