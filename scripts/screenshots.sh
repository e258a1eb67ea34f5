#!/usr/bin/env bash
# Makes the README's screenshots under Xvfb, clicking the program's buttons as a pupil would:
# docs/start.png (at start), docs/grid.png (a sorted grid with "Линии" on), docs/help.png
# (help picture 3 beside a plotted array), docs/trace.png (the step player on listing 3, at
# the comparison of a(1) and a(2)), docs/self.png (self mode on a typed array: a wrong answer's
# reason and the next question), docs/input.png (the dialog that takes a typed array) and
# docs/start@2x.png (at start, scale factor 2), docs/scale125.png (a grid with lines at 125 %)
# and docs/scale175.png (the keyboard cursor on a sorted array at 175 %), docs/task.png (task
# code 1: a question on the changed listing 3, a wrong answer and «Показать»).
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build; the program and the places program
# tests/arraylab_places, which says where the controls stand, must be built there)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$PWD/$build/arraylab"
[ -x "$program" ] || { echo "build the program first: $program"; exit 1; }
source scripts/xdriver.sh
X_PLACES="$(cd "$build" && pwd)/tests/arraylab_places"

tmp=$(mktemp -d)
trap 'x_stop; rm -rf "$tmp"' EXIT
mkdir -p docs

# session SCALE SCREEN: a fresh server and program at that scale factor.
session() {
  x_stop
  X_SCALE=$1
  x_start "$tmp" "$2"
  QT_SCALE_FACTOR=$1 x_launch "$program"
}

session 1 1280x800x24
x_settle docs/start.png

x_click Command6     # "Массив2"
x_click Command13    # "Сорт2>"
x_click Check1       # "Линии": fresh axes and the sorted grid joined by lines
x_settle docs/grid.png

session 1 1280x800x24
x_click Command1     # "Массив1"
x_click Command11    # "Сорт1>"
for _ in 1 2 3; do x_click_scroll_right HScroll1; done  # help picture 3, the ascending sort
x_settle docs/help.png

session 1 1280x800x24
x_click Command1     # "Массив1"
for _ in 1 2 3; do x_click_scroll_right HScroll1; done  # listing 3 and the step player
for _ in 1 2 3 4; do x_click TraceStep; done            # to the If line: a(1) against a(2)
x_settle docs/trace.png

# A class's task code: code 1 opens listing 3 with its first question, on the listing changed
# to a strict comparison; a wrong answer, then «Показать» says the answer and why.
session 1 1280x800x24
read -r bare_x bare_y < <(x_bare_point)
x_right_click "$bare_x" "$bare_y"
sleep 0.5
xdotool key Down Down Down Down Return   # "Задание по коду…", after the ready-made arrays
x_wait_window "Задание по коду" >/dev/null
xdotool type --delay 15 "1"
xdotool key Return
sleep 0.5
xdotool type --delay 15 "5"
xdotool key Return
x_click TaskShow
x_settle docs/task.png

session 1 1280x800x24
read -r bare_x bare_y < <(x_bare_point)
x_right_click "$bare_x" "$bare_y"   # the window's own menu, its dialog: the sort's example
sleep 0.5
xdotool key Down Return
x_wait_window "Одномерный массив" >/dev/null
xdotool type --delay 15 "5 3 3 8 1 9 2 7 4 6"
xdotool key ctrl+Return
sleep 0.5
for _ in 1 2 3; do x_click_scroll_right HScroll1; done  # listing 3 and the step player
x_click TraceSelf                   # «Сам»: from the first step, to the first decision
xdotool key --window "$WID" plus plus   # 20 steps a second
sleep 1
xdotool key --window "$WID" 1       # 5 and 3: exchange, right
sleep 1
xdotool key --window "$WID" 2       # 5 and 3 again: left alone, wrong
sleep 1.5                           # the exchange made all the same, then 5 and 8
x_settle docs/self.png

session 1 1280x800x24
read -r bare_x bare_y < <(x_bare_point)
x_right_click "$bare_x" "$bare_y"   # the window's own menu
sleep 0.5
xdotool key Down Return             # "Ввести одномерный массив…"
dialog=$(x_wait_window "Одномерный массив")
xdotool type --delay 15 "5 -7 3 -7 0 9 -7 2 4"   # one value short: the dialog says so
sleep 0.5
import -window "$dialog" docs/input.png

session 2 2560x1600x24
x_settle docs/start@2x.png

# A school laptop at 125 % and 175 %: the ticks alike, the window kept on the screen.
session 1.25 1920x1080x24
x_click Command6     # "Массив2"
x_click Check1       # "Линии"
x_settle docs/scale125.png

session 1.75 1920x1080x24
x_click Command1     # "Массив1"
x_click Command14    # "Сорт1<", then Tab to the canvas and the cursor to the third point
xdotool key --window "$WID" Tab Right Right Right
x_settle docs/scale175.png

identify docs/start.png docs/grid.png docs/help.png docs/trace.png docs/self.png docs/input.png \
  docs/start@2x.png docs/scale125.png docs/scale175.png docs/task.png
