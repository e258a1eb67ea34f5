#!/usr/bin/env bash
# Checks what a desktop installs: the menu entry and the AppStream metainfo pass their
# validators, and the Debian package installs, puts every file in place and removes cleanly.
# Usage: scripts/validate.sh [BUILD_DIR]   (default: build; it must hold a configured build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
app=org.arraylab.ArrayLab

echo "-- desktop-file-validate"
desktop-file-validate "data/$app.desktop"

echo "-- appstreamcli validate"
cmake --build "$build" --target arraylab >/dev/null
appstreamcli validate --no-net --explain "$build/$app.metainfo.xml"

echo "-- cmake --install"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
for f in bin/arraylab share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg share/icons/hicolor/256x256/apps/$app.png; do
  [ -e "$stage/usr/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ "$(identify -format '%wx%h' "$stage/usr/share/icons/hicolor/256x256/apps/$app.png")" = 256x256 ] \
  || { echo "the PNG icon is not 256 x 256"; exit 1; }

echo "-- cpack -G DEB"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/arraylab_*.deb | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 fonts-paratype; do
  grep -q "$d" <<<"$depends" || { echo "the package does not depend on $d: $depends"; exit 1; }
done

# Installing needs root (or sudo without a password).
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo -n"
if dpkg-query -W -f='${Status}' arraylab 2>/dev/null | grep -q 'install ok installed'; then
  echo "arraylab is installed already; not touching it"
  exit 1
fi
echo "-- dpkg -i $deb"
$sudo dpkg -i "$deb" >/dev/null
for f in /usr/bin/arraylab /usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml \
         /usr/share/icons/hicolor/256x256/apps/$app.png; do
  [ -e "$f" ] || { echo "the package did not install $f"; $sudo dpkg -r arraylab; exit 1; }
done
echo "-- dpkg -r arraylab"
$sudo dpkg -r arraylab >/dev/null
left=$(dpkg -L arraylab 2>/dev/null || true)
if [ -e /usr/bin/arraylab ] || [ -e /usr/share/applications/$app.desktop ]; then
  echo "files left after dpkg -r"; exit 1
fi
[ -z "$left" ] || { echo "dpkg still lists files of arraylab: $left"; exit 1; }
echo "validate: all checks passed"
