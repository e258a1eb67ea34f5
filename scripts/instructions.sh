#!/usr/bin/env bash
# Instructions per press of every handler and of the step player, counted by callgrind:
# bench/presses.cpp presses each case PRESSES times on arrays from fixed seeds, and only the
# presses with their repaints are counted. Given a revision, the same driver is also built on
# that revision, in a worktree of its own under /tmp, and the two builds are shown side by side.
#   bash scripts/instructions.sh [REV]
#   BUILD_DIR   this tree's build (default build-instructions)
#   BASE_TREE   the revision's worktree (default /tmp/arraylab-REV)
#   PRESSES     presses per case (default 20)
#   JOBS        callgrind runs at once (default 6)
# The revision's counts are kept in its worktree and made once; delete its
# build-instructions/callgrind folder to count it again.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
rev=${1:-}
presses=${PRESSES:-20}
jobs=${JOBS:-6}

# Builds the driver in tree $1 into $2 (Release, as the benchmarks).
build() {
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARRAYLAB_BUILD_BENCH=ON \
    -DARRAYLAB_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" --target arraylab_presses -j "$jobs" >/dev/null
}

# Counts every case of the driver $1 into the folder $2: one file per case, Ir per press.
count() {
  mkdir -p "$2"
  "$1" | xargs -P "$jobs" -I{} sh -c "
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='measuredPress*' \
      --callgrind-out-file='$2/{}.out' '$1' {} $presses >/dev/null 2>&1 &&
    awk '/^(summary|totals):/ { print int(\$2 / $presses); exit }' '$2/{}.out' >'$2/{}.ir'"
}

mine=${BUILD_DIR:-build-instructions}
build "$here" "$mine"
count "$mine/bench/arraylab_presses" "$mine/callgrind"
if [ -n "$rev" ]; then
  base=${BASE_TREE:-/tmp/arraylab-$rev}
  [ -d "$base" ] || git worktree add --detach "$base" "$rev" >/dev/null
  # The revision may predate the driver: give it this one.
  cp bench/presses.cpp "$base/bench/presses.cpp"
  grep -q arraylab_presses "$base/bench/CMakeLists.txt" ||
    printf '\nadd_executable(arraylab_presses presses.cpp)\ntarget_link_libraries(arraylab_presses PRIVATE arraylab_ui arraylab_warnings)\n' \
      >>"$base/bench/CMakeLists.txt"
  if [ ! -d "$base/build-instructions/callgrind" ]; then
    build "$base" "$base/build-instructions"
    count "$base/build-instructions/bench/arraylab_presses" "$base/build-instructions/callgrind"
  fi
fi

printf '%-14s %14s' case "instructions"
[ -n "$rev" ] && printf ' %14s %8s' "at $rev" change
printf '\n'
for ir in "$mine"/callgrind/*.ir; do
  name=$(basename "$ir" .ir)
  now=$(cat "$ir")
  printf '%-14s %14s' "$name" "$now"
  if [ -n "$rev" ]; then
    then_=$(cat "$base/build-instructions/callgrind/$name.ir")
    awk -v a="$now" -v b="$then_" 'BEGIN { printf " %14s %+7.2f%%", b, (a - b) * 100 / b }'
  fi
  printf '\n'
done
