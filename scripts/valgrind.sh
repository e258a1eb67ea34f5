#!/usr/bin/env bash
# Runs the window's start, a pupil's road through every control, a short monkey stream and
# the close under valgrind memcheck on the offscreen platform. Fails on any memory error and
# on any definite or indirect leak; tests/valgrind.supp names the toolkit's one-time
# allocations, by library.
#   BUILD_DIR       build directory (default build-valgrind)
#   VALGRIND_EVENTS monkey events after the road (default 500)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-valgrind}
bash scripts/deps.sh --test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tst_monkey
log="$build/valgrind.log"
status=0
QT_QPA_PLATFORM=offscreen MONKEY_EVENTS="${VALGRIND_EVENTS:-500}" \
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=1 --num-callers=40 \
  --suppressions=tests/valgrind.supp \
  "$build/tests/tst_monkey" pupilRoad monkey >"$log" 2>&1 || status=$?
grep -E "Totals:|definitely lost:|indirectly lost:|ERROR SUMMARY:" "$log"
[ "$status" -eq 0 ] || echo "valgrind found errors or leaks: see $log"
exit "$status"
