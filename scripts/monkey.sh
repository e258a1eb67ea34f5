#!/usr/bin/env bash
# The long monkey run: 1,000,000 random pupil events on the real window, every invariant
# checked after each event. The events are split over parallel streams, one seed each; a
# failing stream prints its seed, the event and the command that reproduces it first, and
# writes the shortest event list found (in a minute at most) to
# $build/monkey-failure-seed<seed>.txt.
#   MONKEY_SEED    first seed (default: from the clock; printed)
#   MONKEY_EVENTS  events in all (default 1000000)
#   MONKEY_JOBS    parallel streams (default: the number of cores, at most 4)
#   BUILD_DIR      build directory (default build-monkey)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-monkey}
seed=${MONKEY_SEED:-$(date +%s)}
events=${MONKEY_EVENTS:-1000000}
cores=$(nproc)
jobs=${MONKEY_JOBS:-$((cores < 4 ? cores : 4))}
bash scripts/deps.sh --test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tst_monkey

echo "monkey: $events events in $jobs streams, seeds $seed..$((seed + jobs - 1))"
pids=()
for ((j = 0; j < jobs; j++)); do
  count=$((events / jobs + (j < events % jobs ? 1 : 0)))
  MONKEY_SEED=$((seed + j)) MONKEY_EVENTS=$count QT_QPA_PLATFORM=offscreen \
    QT_QPA_UPDATE_IDLE_TIME=0 QTEST_FUNCTION_TIMEOUT=86400000 \
    MONKEY_REPORT_DIR="$build" "$build/tests/tst_monkey" monkey -maxwarnings 0 \
    >"$build/monkey-$((seed + j)).log" 2>&1 &
  pids+=($!)
done
status=0
for ((j = 0; j < jobs; j++)); do
  if wait "${pids[j]}"; then
    grep -h "every invariant held" "$build/monkey-$((seed + j)).log" | sed 's/^QINFO *: //'
  else
    status=1
    cat "$build/monkey-$((seed + j)).log"
    report="$build/monkey-failure-seed$((seed + j)).txt"
    if [[ -f $report ]]; then cat "$report"; fi
  fi
done
exit "$status"
