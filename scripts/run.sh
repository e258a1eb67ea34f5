#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DARRAYLAB_BUILD_TESTS=OFF >/dev/null
cmake --build build --target arraylab
exec ./build/arraylab
