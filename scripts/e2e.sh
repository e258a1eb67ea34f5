#!/usr/bin/env bash
# End to end on a real X server: installs the program from a build directory into a
# temporary prefix, starts it under Xvfb and clicks its buttons where a pupil would, checking
# the window's pixels after each step.
# Usage: scripts/e2e.sh [BUILD_DIR]   (default: build; the program and the places program
# tests/arraylab_places, which says where the controls stand, must be built there)
# E2E_KEEP=DIR keeps the screenshots of every step in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/xdriver.sh

tmp=$(mktemp -d)
trap 'x_stop; rm -rf "$tmp"' EXIT
x_install "$build" "$tmp"
x_start "$tmp" 1280x800x24
x_launch "$tmp/prefix/bin/arraylab"

failures=0
passes=0
shot() {  # shot NAME: a settled screenshot of the window, as $tmp/NAME.png
  x_settle "$tmp/$1.png"
}
check() {  # check DESCRIPTION TEST...: runs the test, prints the outcome, counts failures
  local what=$1; shift
  if "$@"; then echo "ok    $what  ($measured)"; passes=$((passes + 1)); else
    echo "FAIL  $what  ($measured)"; failures=$((failures + 1)); fi
}
measured=""
at_least() { measured="$1 pixels, at least $2"; [ "$1" -ge "$2" ]; }
at_most() { measured="$1 pixels, at most $2"; [ "$1" -le "$2" ]; }

# Places in the window as it opens, from the program's own layout.
canvas=$(x_rect Picture1)
label2=$(x_rect Label2)
image3=$(x_rect Image3)

shot start
axes_dark=$(x_count "$tmp/start.png" "$canvas" dark)
check "the canvas shows the axes at start" at_least "$axes_dark" 400
check "no help picture at start" at_most "$(x_count "$tmp/start.png" "$image3" saturated)" 20

x_click Command1 && shot array1
dots=$(x_diff "$tmp/start.png" "$tmp/array1.png" "$canvas")
check "Массив1 plots ten series dots" at_least "$dots" 80
check "Массив1 draws no lines" at_most "$dots" 1200

red_before=$(x_count "$tmp/array1.png" "$canvas" red)
x_click Command4 && shot min1
red_after=$(x_count "$tmp/min1.png" "$canvas" red)
check "Поиск min puts the red marker on the canvas" at_least "$red_after" $((red_before + 20))

x_click Command11 && shot sorted1
sorted_dots=$(x_diff "$tmp/start.png" "$tmp/sorted1.png" "$canvas")
x_click Check1 && shot lines1
lined=$(x_diff "$tmp/start.png" "$tmp/lines1.png" "$canvas")
check "Линии joins the sorted dots with lines" at_least "$lined" $((sorted_dots + 600))

label_before=$(x_count "$tmp/lines1.png" "$label2" dark)
x_click_at Picture1 100 100 && shot clicked
check "a click on the canvas is judged in Label2" \
  at_least "$(x_count "$tmp/clicked.png" "$label2" dark)" $((label_before + 30))
check "the click replots the series" \
  at_least "$(x_diff "$tmp/start.png" "$tmp/clicked.png" "$canvas")" 100

x_click Command6 && shot array2
check "Массив2 plots a hundred joined points" \
  at_least "$(x_diff "$tmp/start.png" "$tmp/array2.png" "$canvas")" 2000

for n in 1 2 3; do x_click_scroll_right HScroll1; done
shot help3
check "the scroll bar at 3 shows the ascending sort picture in Image3's place" \
  at_least "$(x_count "$tmp/help3.png" "$image3" saturated)" 300

# The step player under listing 3: four steps reach the If line, comparing a(1) and a(2),
# which stand at the canvas's left edge.
for n in 1 2 3 4; do x_click TraceStep; done
shot trace
check "the band lies on the If line, the fourth" \
  at_least "$(x_count "$tmp/trace.png" "$(x_rect Listing3.4)" band)" 2000
for n in 3 5; do
  check "no band on line $n" at_most "$(x_count "$tmp/trace.png" "$(x_rect Listing3.$n)" band)" 20
done
read -r cx cy cw ch <<<"$canvas"
check "the compared pair is marked at the canvas's left edge" \
  at_least "$(x_count "$tmp/trace.png" "$cx $cy $((cw / 10)) $ch" orange)" 30
check "and nowhere else" \
  at_most "$(x_count "$tmp/trace.png" "$((cx + cw / 10)) $cy $((cw - cw / 10)) $ch" orange)" 5
[ -n "${E2E_TRACE_SHOT:-}" ] && cp "$tmp/trace.png" "$E2E_TRACE_SHOT"

x_click Command8 && shot cleared
check "Очистка hides the picture" at_most "$(x_count "$tmp/cleared.png" "$image3" saturated)" 20
check "Очистка leaves the bare axes" \
  at_most "$(x_diff "$tmp/start.png" "$tmp/cleared.png" "$canvas")" 20

# A large window: the layout moves the controls and grows the canvas, and the places follow.
x_resize 1200 700 && shot large
read -r cx cy cw ch <<<"$(x_rect Picture1)"
check "the large window's canvas has its x axis across its middle" \
  at_least "$(x_count "$tmp/large.png" "$cx $((cy + ch / 2 - 1)) $cw 3" dark)" $((cw * 8 / 10))
x_click Command1 && shot large1
check "Массив1 plots in the large window" \
  at_least "$(x_diff "$tmp/large.png" "$tmp/large1.png" "$(x_rect Picture1)")" 80

# The teacher's own array: the menu on the window's surface, the dialog, Ctrl+Enter for OK.
# The minimum -7 stands three times; the search marks the last of them, the seventh value.
canvas=$(x_rect Picture1)
read -r bare_x bare_y < <(x_bare_point)
x_right_click "$bare_x" "$bare_y"
sleep 0.5
xdotool key Down Return           # "Ввести одномерный массив…"
dialog=$(x_wait_window "Одномерный массив") || dialog=""
measured="dialog window ${dialog:-none}, after a right click at $bare_x, $bare_y"
check "the right button on the window's surface opens the menu and its first entry the dialog" \
  test -n "$dialog"
if [ -n "$dialog" ]; then
  # A paste with nothing copied, and one whose copying program has exited, and the same for
  # the middle button's paste of the selection: the field takes nothing and the dialog stays.
  alive_with_dialog() {
    measured="program ${APP_PID}: $(kill -0 "$APP_PID" 2>/dev/null && echo running || echo gone)"
    kill -0 "$APP_PID" 2>/dev/null &&
      xdotool search --onlyvisible --name "^Одномерный массив\$" >/dev/null 2>&1
  }
  copy_and_exit() {  # copy_and_exit SELECTION: a copy whose owner then exits
    printf '5 6 7' | xclip -selection "$1" -quiet >/dev/null 2>&1 &
    local owner=$!
    sleep 0.3
    kill "$owner" 2>/dev/null || true
    wait "$owner" 2>/dev/null || true
  }
  read -r _ _ dialog_w dialog_h < <(xdotool getwindowgeometry --shell "$dialog" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print 0, 0, w, h }')
  xdotool key ctrl+v && sleep 0.5
  check "Ctrl+V with nothing copied leaves the program and the dialog running" alive_with_dialog
  copy_and_exit clipboard
  xdotool key ctrl+v && sleep 0.5
  check "Ctrl+V after the copying program has exited too" alive_with_dialog
  copy_and_exit primary
  xdotool mousemove --window "$dialog" $((dialog_w / 2)) $((dialog_h / 3)) click 2 && sleep 0.5
  check "the middle button's paste after the selecting program has exited too" alive_with_dialog
  xdotool key ctrl+a
  xdotool type --delay 15 "5 -7 3 -7 0 9 -7 2 4 1"
  xdotool key ctrl+Return
  sleep 0.5
  shot typed
  check "the typed array is plotted as ten dots on fresh axes" \
    at_least "$(x_diff "$tmp/large.png" "$tmp/typed.png" "$canvas")" 80
  last_min=$(x_world_box "$canvas" 20 -7 14)  # the dot and the value printed beside it
  first_min=$(x_world_box "$canvas" -80 -7 14)
  red_last=$(x_count "$tmp/typed.png" "$last_min" red)
  red_first=$(x_count "$tmp/typed.png" "$first_min" red)
  x_click Command4 && shot typedmin
  gain_last=$(( $(x_count "$tmp/typedmin.png" "$last_min" red) - red_last ))
  gain_first=$(( $(x_count "$tmp/typedmin.png" "$first_min" red) - red_first ))
  check "Поиск min marks the last of the repeated minima in red" at_least "$gain_last" 10
  check "and not the first one" at_most "$gain_first" $((gain_last / 3))

  # «Сам» on the typed array: the ascending sort asks at its first If line about 5 and -7
  # (1: exchange, right), then about 5 and 3 (2: leave them, wrong); End (▶|) shows the
  # listing's answers to the other 79 decisions. The score line must read as the panel
  # draws that text.
  for n in 1 2 3; do x_click_scroll_right HScroll1; done
  x_click TraceSelf
  xdotool key --window "$WID" plus plus plus   # 50 steps a second
  sleep 1
  verdict=$(x_rect TraceVerdict)
  xdotool key --window "$WID" 1 && sleep 1 && shot self_right
  check "key 1 at a(1) = 5, a(2) = -7 is right: the verdict shows in green" \
    at_least "$(x_count "$tmp/self_right.png" "$verdict" green)" 15
  xdotool key --window "$WID" 2 && sleep 1 && shot self_wrong
  check "key 2 at a(2) = 5, a(3) = 3 is wrong: the verdict shows in red" \
    at_least "$(x_count "$tmp/self_wrong.png" "$verdict" red)" 15
  xdotool key --window "$WID" End && sleep 0.5 && shot self_end
  score=$(x_rect TraceScore)
  read -r sw sh < <(awk -v r="$score" 'BEGIN { split(r, c, " "); print c[3], c[4] }')
  # The line as the places program draws a text on this screen, in black and white, and how
  # near the screen's line comes to it: the fewest differing pixels over shifts of a few
  # pixels (the two draw the same glyphs, not always on the same pixel row).
  ink() { convert "$1" -colorspace Gray -threshold 45% "$2"; }
  nearest() {  # nearest SHOWN TEXT
    "$X_PLACES" --score "$2" "$sw" "$sh" "$tmp/score_text.png" >/dev/null 2>&1 || { echo 99999; return; }
    ink "$tmp/score_text.png" "$tmp/score_text.png"
    local best=99999 v dx dy
    for dy in -3 -2 -1 0 1 2 3; do for dx in -1 0 1; do
      convert "$tmp/score_text.png" -background white -page +$dx+$dy -flatten "$tmp/score_moved.png"
      v=$(compare -metric AE "$1" "$tmp/score_moved.png" null: 2>&1 || true)
      [[ "$v" =~ ^[0-9]+$ ]] && [ "$v" -lt "$best" ] && best=$v
    done; done
    echo "$best"
  }
  ink "$(_crop "$tmp/self_end.png" "$score")" "$tmp/score_shown.png"
  expected=$(nearest "$tmp/score_shown.png" "Ответов 2: верно 1, ошибок 1, подсказано 79")
  others=99999
  for other in "Ответов 2: верно 2, ошибок 0, подсказано 79" "Ответов 2: верно 0, ошибок 2, подсказано 79" \
               "Ответов 2: верно 1, ошибок 1, подсказано 80" "Ответов 3: верно 1, ошибок 2, подсказано 78" \
               "Ответов 1: верно 1, ошибок 0, подсказано 80"; do
    v=$(nearest "$tmp/score_shown.png" "$other")
    [ "$v" -lt "$others" ] && others=$v
  done
  measured="$expected pixels from the line drawn with that text, $others from the nearest other score"
  check "the score line reads «Ответов 2: верно 1, ошибок 1, подсказано 79»" \
    test $((expected * 2)) -lt "$others"
fi

# A class's task code from the window's menu: code 1 stands for an array, listing 3 and a first
# question whose answer is -62. A wrong answer says so and counts nothing; the right one
# counts the task as solved.
# From the keyboard, as the self mode above leaves the player's panel over the surface: Esc
# leaves the step player, Shift+F10 opens the window's menu beside the focus.
xdotool windowfocus --sync "$WID" 2>/dev/null || true
xdotool key Escape
sleep 0.3
xdotool key shift+F10
sleep 0.5
xdotool key Down Down Down Down Return   # "Задание по коду…", after the ready-made arrays
codebox=$(x_wait_window "Задание по коду") || codebox=""
measured="dialog window ${codebox:-none}"
check "the menu's fourth entry opens the task code's dialog" test -n "$codebox"
if [ -n "$codebox" ]; then
  xdotool type --delay 15 "1"
  xdotool key Return
  sleep 1
  shot code
  check "the code shows listing 3 in Image3's place" \
    at_least "$(x_count "$tmp/code.png" "$(x_rect Image3)" saturated)" 300
  check "with its question in the task strip" \
    at_least "$(x_count "$tmp/code.png" "$(x_rect TaskQuestion)" dark)" 100
  xdotool type --delay 15 "5"       # into the answer's field, which has the keyboard
  xdotool key Return
  sleep 0.5
  shot wrong
  check "a wrong answer gets its verdict" \
    at_least "$(x_diff "$tmp/code.png" "$tmp/wrong.png" "$(x_rect TaskVerdict)")" 30
  check "and leaves the count as it was" \
    at_most "$(x_diff "$tmp/code.png" "$tmp/wrong.png" "$(x_rect TaskCount)")" 0
  xdotool key ctrl+a
  xdotool type --delay 15 -- "-62"
  xdotool key Return
  sleep 0.5
  shot right
  check "the right answer changes the verdict" \
    at_least "$(x_diff "$tmp/wrong.png" "$tmp/right.png" "$(x_rect TaskVerdict)")" 30
  check "and counts the task as solved" \
    at_least "$(x_diff "$tmp/wrong.png" "$tmp/right.png" "$(x_rect TaskCount)")" 10
fi
# A school laptop's 1366 x 768 screen at 175 %: the designed window does not fit at that
# scale, so the program starts at a smaller one and draws the whole window in its designed
# proportions; the buttons work at their places as ever.
x_stop
x_start "$tmp" 1366x768x24
QT_SCALE_FACTOR=1.75 x_launch "$tmp/prefix/bin/arraylab"
read -r win_x win_y win_w win_h < <(xdotool getwindowgeometry --shell "$WID" | awk -F= '
  $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
  END { print x, y, w, h }')
measured="$win_w x $win_h at $win_x, $win_y"
check "on 1366 x 768 at 175 % the whole window is on the screen" \
  test "$win_x" -ge 0 -a "$win_y" -ge 0 -a $((win_x + win_w)) -le 1366 -a $((win_y + win_h)) -le 768
read -r design_w design_h < <("$X_PLACES" design)
measured="$win_w x $win_h against the design's $design_w x $design_h"
check "drawn smaller, in the designed proportions" \
  test $((win_w * design_h / design_w - win_h)) -ge -2 -a $((win_w * design_h / design_w - win_h)) -le 2 \
  -a "$win_w" -lt $((design_w * 175 / 100))
X_SCALE=$(awk -v w="$win_w" -v d="$design_w" 'BEGIN { printf "%g", w / d }')
x_places
shot small
x_click Command1 && shot small1
check "Массив1 plots its dots there" \
  at_least "$(x_diff "$tmp/small.png" "$tmp/small1.png" "$(x_rect Picture1)")" 80

keep=${E2E_KEEP:-}
[ "$failures" -ne 0 ] && [ -z "$keep" ] && keep=$(mktemp -d)
if [ -n "$keep" ]; then
  mkdir -p "$keep" && cp "$tmp"/*.png "$keep"/
  echo "screenshots of every step: $keep"
fi
echo "e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
