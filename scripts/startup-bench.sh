#!/usr/bin/env bash
# Start-up of the program's window against a bare Qt window: each shows itself and quits
# after its first painted frame. Runs them alternately after a warm-up, on the offscreen
# platform and on Xvfb, and prints the median wall time, the ratio and the peak memory.
#   bash scripts/startup-bench.sh [build dir, default build] [runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
program="$build/bench/arraylab_startup"
bare="$build/bench/arraylab_startup_bare"
if [ ! -x "$program" ] || [ ! -x "$bare" ]; then
  echo "Build with -DARRAYLAB_BUILD_BENCH=ON first: $program, $bare" >&2
  exit 1
fi
[ -x /usr/bin/time ] || bash scripts/deps.sh --test

# One run: the wall time in microseconds and the peak memory in KiB.
run_one() {
  local start end mem
  start=$(date +%s%N)
  mem=$(/usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -1)
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $mem"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

compare() {
  local label=$1 pt=() pm=() bt=() bm=() i t m
  run_one "$program" >/dev/null
  run_one "$bare" >/dev/null
  for ((i = 0; i < runs; i++)); do
    read -r t m < <(run_one "$program"); pt+=("$t"); pm+=("$m")
    read -r t m < <(run_one "$bare"); bt+=("$t"); bm+=("$m")
  done
  local ptm btm pmm bmm
  ptm=$(printf '%s\n' "${pt[@]}" | median)
  btm=$(printf '%s\n' "${bt[@]}" | median)
  pmm=$(printf '%s\n' "${pm[@]}" | median)
  bmm=$(printf '%s\n' "${bm[@]}" | median)
  awk -v l="$label" -v n="$runs" -v pt="$ptm" -v bt="$btm" -v pm="$pmm" -v bm="$bmm" 'BEGIN {
    printf "%-10s %d runs each: program %.1f ms, bare %.1f ms, ratio %.3f; peak memory program %.1f MiB, bare %.1f MiB, difference %.1f MiB\n",
      l, n, pt / 1000, bt / 1000, pt / bt, pm / 1024, bm / 1024, (pm - bm) / 1024 }'
}

export QT_QPA_UPDATE_IDLE_TIME=0
QT_QPA_PLATFORM=offscreen compare offscreen

# Xvfb on a display it picks itself; stopped by its PID.
displayfile=$(mktemp)
Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp >"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.05; done
display=$(head -1 "$displayfile")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb compare Xvfb
