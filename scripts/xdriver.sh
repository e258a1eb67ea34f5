# Drives the program on an Xvfb server as a person would: starts the server and the program,
# finds the controls' places in its window, clicks them with xdotool and reads the window's
# pixels with ImageMagick. Sourced by e2e.sh and screenshots.sh.
#
# Places come from the program itself: X_PLACES names the build's arraylab_places, which lays
# the window out at the size it has on the screen and prints every control's rectangle.

XVFB_PID=""
APP_PID=""
WID=""
X_DIR=""
X_SCALE=${X_SCALE:-1}  # the program's QT_SCALE_FACTOR, whole or not (1.25, 1.75)

# x_scaled N: N logical pixels in the window's pixels, rounded.
x_scaled() { awk -v n="$1" -v s="$X_SCALE" 'BEGIN { printf "%d", n * s + (n * s < 0 ? -0.5 : 0.5) }'; }
X_PLACES=${X_PLACES:-}  # the places program of the build

# x_install BUILD DIR: installs the program built in BUILD into DIR/prefix, as a package would
# lay it out, and takes the places program from the same build.
x_install() {
  X_PLACES="$(cd "$1" && pwd)/tests/arraylab_places"
  cmake --install "$1" --prefix "$2/prefix" >/dev/null
}

# Ends the program and the server that this script started, by their process ids.
x_stop() {
  local pid
  for pid in "$APP_PID" "$XVFB_PID"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  APP_PID=""
  XVFB_PID=""
}

# x_start DIR WxHxD: a fresh X server on a free display; DISPLAY names it.
x_start() {
  local dir=$1 screen=$2
  X_DIR=$dir
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$dir/xvfb.log"; echo "Xvfb did not start"; return 1; }
    sleep 0.1
  done
  [ -s "$dir/display" ] || { echo "Xvfb gave no display"; return 1; }
  export DISPLAY=":$(head -n 1 "$dir/display")"
}

# x_launch PROGRAM: starts it, waits for its window "Form1" to show, and asks the places
# program where the controls stand.
x_launch() {
  [ -x "$X_PLACES" ] || { echo "no places program: X_PLACES=$X_PLACES (build the tests)"; return 1; }
  "$@" >"$X_DIR/program.log" 2>&1 &
  APP_PID=$!
  for _ in $(seq 200); do
    WID=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] && break
    kill -0 "$APP_PID" 2>/dev/null || { cat "$X_DIR/program.log"; echo "the program ended"; return 1; }
    sleep 0.1
  done
  [ -n "$WID" ] || { echo "no window named Form1 appeared"; return 1; }
  x_places
}

# x_places: asks the places program where the controls stand at the window's present size.
x_places() {
  local width height
  read -r width height < <(xdotool getwindowgeometry --shell "$WID" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
  [[ "$width" =~ ^[0-9]+$ && "$height" =~ ^[0-9]+$ ]] ||
    { echo "no size for the window $WID"; return 1; }
  read -r width height < <(awk -v w="$width" -v h="$height" -v s="$X_SCALE" \
    'BEGIN { printf "%d %d\n", w / s + 0.5, h / s + 0.5 }')
  "$X_PLACES" "$width" "$height" >"$X_DIR/places" 2>"$X_DIR/places.log" ||
    { cat "$X_DIR/places.log"; echo "the places program failed"; return 1; }
}

# x_resize W H: gives the window W x H of its pixels and asks for the places again.
x_resize() {
  xdotool windowsize --sync "$WID" "$1" "$2"
  x_places
}

# x_rect NAME: "x y w h" of the control in the window's pixels, as the places program gave it.
x_rect() {
  local r
  r=$(awk -v name="$1" -v s="$X_SCALE" '$1 == name {
      printf "%d %d %d %d\n", $2 * s + 0.5, $3 * s + 0.5, $4 * s + 0.5, $5 * s + 0.5 }' \
      "$X_DIR/places")
  [ -n "$r" ] || { echo "no control named $1 in the places" >&2; return 1; }
  echo "$r"
}

# _click_window X Y: a left click there; returns once the window has changed (every click
# this driver makes changes something), or after 10 s, so the next look sees its effect.
_click_window() {
  import -window "$WID" "$X_DIR/before.png"
  xdotool mousemove --window "$WID" "$1" "$2" click 1
  for _ in $(seq 100); do
    import -window "$WID" "$X_DIR/after.png"
    [ "$(compare -metric AE "$X_DIR/before.png" "$X_DIR/after.png" null: 2>&1 || true)" = 0 ] ||
      return 0
    sleep 0.1
  done
  echo "the window did not change after a click at $1, $2" >&2
}
# x_click NAME: a left click in the middle of the control.
x_click() {
  local x y w h r
  r=$(x_rect "$1") || return 1
  read -r x y w h <<<"$r"
  _click_window $((x + w / 2)) $((y + h / 2))
}
# x_click_at NAME DX DY: a left click DX, DY pixels from the control's top-left corner.
x_click_at() {
  local x y r
  r=$(x_rect "$1") || return 1
  read -r x y _ _ <<<"$r"
  _click_window $((x + $(x_scaled "$2"))) $((y + $(x_scaled "$3")))
}
# x_click_scroll_right NAME: one click on the scroll bar's right arrow.
x_click_scroll_right() {
  local x y w h r
  r=$(x_rect "$1") || return 1
  read -r x y w h <<<"$r"
  _click_window $((x + w - $(x_scaled 6))) $((y + h / 2))
}

# x_settle FILE: a screenshot of the window once two in a row come out the same.
x_settle() {
  local file=$1 prev="$1.prev.png"
  import -window "$WID" "$prev"
  for _ in $(seq 40); do
    sleep 0.1
    import -window "$WID" "$file"
    [ "$(compare -metric AE "$prev" "$file" null: 2>&1 || true)" = 0 ] && { rm -f "$prev"; return 0; }
    mv "$file" "$prev"
  done
  mv "$prev" "$file"
}

_crop() { read -r x y w h <<<"$2"; echo "$1[${w}x${h}+${x}+${y}]"; }

# x_count FILE "x y w h" KIND: how many pixels of the rectangle are of that kind:
# dark (text and axes), red (the extremum marker), saturated (any strong colour), band (the
# step player's light yellow band on a listing), orange (the pair it marks on the canvas) or
# green (a right answer's verdict in self mode).
x_count() {
  convert "$(_crop "$1" "$2")" +repage -depth 8 txt:- | awk -v kind="$3" '
    NR > 1 {
      s = $0; sub(/^[^(]*\(/, "", s); sub(/\).*$/, "", s); split(s, c, ",")
      r = c[1]; g = c[2]; b = c[3]
      hi = r; if (g > hi) hi = g; if (b > hi) hi = b
      lo = r; if (g < lo) lo = g; if (b < lo) lo = b
      if (kind == "dark" && hi < 90) n++
      else if (kind == "red" && r > 200 && g < 80 && b < 80) n++
      else if (kind == "saturated" && hi - lo > 80) n++
      else if (kind == "band" && r > 230 && g > 200 && b > 80 && b < 160) n++
      else if (kind == "orange" && r > 200 && g > 90 && g < 150 && b < 60) n++
      else if (kind == "green" && g > 70 && r < 60 && b < 60) n++
    }
    END { print n + 0 }'
}

# x_diff A B "x y w h": how many pixels of the rectangle differ between two screenshots.
x_diff() {
  compare -metric AE -fuzz 8% "$(_crop "$1" "$3")" "$(_crop "$2" "$3")" null: 2>&1 || true
}

# x_bare_point: "x y" of a point of the window's own surface that no control covers (the
# lower left corner first), from the places.
x_bare_point() {
  local width height
  read -r width height < <(xdotool getwindowgeometry --shell "$WID" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
  awk -v s="$X_SCALE" -v W="$width" -v H="$height" '
    { n++; x[n] = $2 * s; y[n] = $3 * s; w[n] = $4 * s; h[n] = $5 * s }
    END {
      for (py = H - 8; py > 8; py -= 8)
        for (px = 8; px < W - 8; px += 8) {
          free = 1
          for (i = 1; i <= n; i++)
            if (px >= x[i] && px < x[i] + w[i] && py >= y[i] && py < y[i] + h[i]) { free = 0; break }
          if (free) { print px, py; exit }
        }
    }' "$X_DIR/places"
}

# x_right_click X Y: a right click there, in the window.
x_right_click() {
  xdotool mousemove --window "$WID" "$1" "$2" click 3
}

# x_wait_window TITLE: the id of the shown window of that title, once it shows (10 s at most).
x_wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window titled $1 appeared" >&2
  return 1
}

# x_world_box "x y w h" WX WY R: the square of 2R+1 pixels around world point (WX, WY) of a
# canvas whose rectangle is given, as "x y w h".
x_world_box() {
  read -r x y w h <<<"$1"
  awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v wx="$2" -v wy="$3" -v r="$4" 'BEGIN {
    px = int(x + (wx + 100) / 200 * w); py = int(y + (100 - wy) / 200 * h)
    print px - r, py - r, 2 * r + 1, 2 * r + 1 }'
}
