#!/usr/bin/env bash
# Builds everything and runs every test headless: the tests with warnings as errors, then
# the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARRAYLAB_WERROR=ON \
  -DARRAYLAB_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build and test"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARRAYLAB_WERROR=ON \
  -DARRAYLAB_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L sanitize

echo "== install, Debian package and desktop metadata"
bash scripts/validate.sh build

echo "== end to end on a real X server"
bash scripts/e2e.sh build

echo "== as a screen reader hears it, over the accessibility bus"
bash scripts/atspi.sh build
