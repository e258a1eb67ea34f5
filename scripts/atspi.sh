#!/usr/bin/env bash
# The program as a screen reader hears it: installs it from a build directory into a
# temporary prefix, starts it on Xvfb inside a D-Bus session of its own with the
# accessibility bus, and reads it through AT-SPI (tests/atspi/read_window.py), printing what
# it read. Usage: scripts/atspi.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ -z "${ARRAYLAB_ATSPI_SESSION:-}" ]; then
  # A session bus of our own, so nothing of the caller's desktop answers.
  exec env ARRAYLAB_ATSPI_SESSION=1 timeout 300 dbus-run-session -- bash "$0" "$build"
fi
source scripts/xdriver.sh

tmp=$(mktemp -d)
trap 'x_stop; rm -rf "$tmp"' EXIT
x_install "$build" "$tmp"
x_start "$tmp" 1280x800x24
# The accessibility bus comes up on demand; Qt joins it without a desktop setting.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
x_launch "$tmp/prefix/bin/arraylab"
timeout 120 /usr/bin/python3 tests/atspi/read_window.py "$WID"
