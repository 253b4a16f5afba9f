#!/usr/bin/env bash
# The built program on a real X server with a window manager, driven by XTEST input as a player would.
# Usage: test_real_x.sh PROGRAM [LOG_FOLDER]
# The output of each run of the program is kept in LOG_FOLDER/program-logs, where a sanitizer's report can be
# found; a failed check prints it too.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/xsession.sh"
logs=$work
if [ -n "${2:-}" ]; then
  logs=$2/program-logs
  rm -rf "$logs"
  mkdir -p "$logs"
fi
failures=0
passes=0
runs=0

now() { date +%s%3N; }
# How many times longer the waits for what should happen are on a slow (emulated) machine. There the splash's
# measured times say how slow the machine is, not whether the program is right: their bounds are left out, and
# said so.
scale=${PILVORO_TEST_TIME_SCALE:-1}
timed=true
[ "$scale" -eq 1 ] || timed=false
left_out() { echo "LEFT OUT: $* (a wall-clock bound, on a machine $scale times slower)"; }

# Polls a command every 20 ms until it succeeds or the limit (seconds) runs out.
poll() {
  local limit=$1; shift
  local deadline=$(( $(now) + limit * 1000 * scale ))
  until "$@" > /dev/null 2>&1; do
    [ "$(now)" -gt "$deadline" ] && return 1
    sleep 0.02
  done
}

# The three windows share a caption. The splash is the one of 632×453, without a frame (one process per look,
# as the waits below poll it); the puzzle window is wider, the whole-picture window narrower.
splash() {
  xdotool search --onlyvisible --name '^Pilvoro$' getwindowgeometry %@ 2> /dev/null |
    awk '/^Window / {id = $2} /Geometry: 632x453$/ {print id; exit}'
}
window_of_width() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Pilvoro$'); do
    local width
    width=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    if [ "$1" = wide ] && [ "$width" -gt 632 ]; then echo "$id"; return 0; fi
    if [ "$1" = small ] && [ "$width" -lt 600 ]; then echo "$id"; return 0; fi
  done
  return 1
}
puzzle() { window_of_width wide; }
picture_window() { window_of_width small; }
splash_shown() { [ -n "$(splash)" ]; }
splash_hidden() { [ -z "$(splash)" ]; }
puzzle_shown() { [ -n "$(puzzle)" ]; }
picture_window_shown() { [ -n "$(picture_window)" ]; }
picture_window_hidden() { [ -z "$(picture_window)" ]; }
# The board's pixels, well inside the board whatever the menu bar's height.
board() { import -window "$(puzzle)" -crop 590x380+12+100 +repage rgb:- | md5sum; }
# The board as the player sees it, 600×450 at (8, 40) below the menu bar, cut into its nine cells, each less a
# margin of 2 pixels; cell_file names where cell k (1..9, down each column) is kept.
shoot_board() {
  import -window "$(puzzle)" -crop "600x450+8+$((menu_height + 40))" +repage -depth 8 "rgb:$work/board.rgb"
  # Cut across each row, then down: piece r * 3 + c is the cell in row r, column c.
  convert -size 600x450 -depth 8 "rgb:$work/board.rgb" -crop 200x150 +repage -shave 2x2 -depth 8 \
    "rgb:$work/piece-%d.rgb"
}
cell_file() { echo "$work/piece-$(( ($1 - 1) % 3 * 3 + ($1 - 1) / 3 )).rgb"; }
cell_hashes() {
  shoot_board
  for k in 1 2 3 4 5 6 7 8 9; do echo "$k $(md5sum < "$(cell_file "$k")" | cut -c1-32)"; done
}
# The blank shows the board's white and nothing else.
blank_cell() {
  shoot_board
  for k in 1 2 3 4 5 6 7 8 9; do
    [ "$(tr -d '\377' < "$(cell_file "$k")" | wc -c)" -eq 0 ] && { echo "$k"; return 0; }
  done
  return 1
}
# Steps between two cells along rows and columns.
cell_distance() {
  local dc=$(( (($1 - 1) / 3) - (($2 - 1) / 3) )) dr=$(( (($1 - 1) % 3) - (($2 - 1) % 3) ))
  echo $(( ${dc#-} + ${dr#-} ))
}
press_cell() { click_in_puzzle $((8 + 200 * (($1 - 1) / 3) + 100)) $((menu_height + 40 + 150 * (($1 - 1) % 3) + 75)); }
active_is_puzzle() { [ "$(xdotool getactivewindow)" = "$(puzzle)" ]; }

# Client point of the puzzle window (below the menu bar) to screen coordinates.
# (xdotool's own geometry counts the window manager's frame twice.)
click_in_puzzle() {
  local info x y
  info=$(xwininfo -id "$(puzzle)")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
  xdotool mousemove $((x + $1)) $((y + $2)) click 1
}

# An arrow key moves a tile at once: of Left and Right one is always possible.
keys_move_a_tile() {
  local before
  before=$(board)
  xdotool key Left
  poll 1 test "$(board)" != "$before" && return 0
  xdotool key Right
  poll 1 bash -c "[ \"\$(import -window $(puzzle) -crop 590x380+12+100 +repage rgb:- | md5sum)\" != \"$before\" ]"
}

check() {
  local name=$1; shift
  if "$@"; then
    echo "PASS: $name"; passes=$((passes + 1))
  else
    echo "FAIL: $name"; failures=$((failures + 1))
    if [ -n "${log:-}" ]; then
      echo "  the program's output so far:"
      sed 's/^/  | /' "$log"
    fi
  fi
}

start() {
  runs=$((runs + 1))
  log=$logs/program-$runs.log
  "$program" > "$log" 2>&1 &
  app=$!
  started=$(now)
}

finish_status() {
  local limit=$1 n=0
  while kill -0 "$app" 2>/dev/null; do
    n=$((n + 1)); [ "$n" -gt $((limit * 50 * scale)) ] && { kill "$app"; return 1; }
    sleep 0.02
  done
  wait "$app"
}

menu_height=0
measure_menu() {
  # The menu bar lies above the area the controls are placed in, whose top is the splitter bar: its colour
  # (128, 64, 64) inside a one-pixel edge.
  menu_height=$(import -window "$(puzzle)" -crop 1x80+400+0 +repage -depth 8 rgb:- | od -An -tu1 -v -w3 \
    | awk '$1 == 128 && $2 == 64 && $3 == 64 { print NR - 2; exit }')
  [ -n "$menu_height" ]
}

startup_order() {
  start
  poll 10 splash_shown || return 1
  local shown_at
  shown_at=$(now)
  puzzle_shown && return 1
  poll 6 puzzle_shown || return 1
  local waited
  waited=$(( $(now) - shown_at ))
  echo "  puzzle window appeared ${waited} ms after the splash"
  splash_hidden || return 1
  [ "$waited" -ge 2800 ] && [ "$waited" -le 4300 ]
}

# A poll of the windows can miss a splash of four seconds on a slow machine: there the window manager's list
# of windows, written out at each change, shows what came and went.
clients=$work/clients.log
watch_windows() {
  stdbuf -oL xprop -root -spy _NET_CLIENT_LIST > "$clients" 2>&1 &
  session_pids+=($!)
  # It writes the list as it is first: from then on it misses no change.
  until grep -q 'window id' "$clients"; do
    kill -0 "$!" 2> /dev/null || return 1
    sleep 0.05
  done
}
# The windows of each list, from line $1 of the record on; empty lists left out.
listed_from() {
  tail -n +"$1" "$clients" | sed -n 's/.*window id # *//p' | tr -d ',' | awk 'NF'
}

# One window listed alone first, then the puzzle window alone in its place.
puzzle_window_replaces_the_splash() {
  watch_windows || return 1
  start
  poll 10 puzzle_shown && splash_hidden || return 1
  local first puzzle_id
  puzzle_id=$(printf '0x%x' "$(puzzle)")
  poll 5 eval '[ "$(listed_from 1 | tail -n1)" = "$puzzle_id" ]' || return 1
  first=$(listed_from 1 | head -n1)
  echo "  listed first: $first; then the puzzle window: $puzzle_id"
  [ "$(wc -w <<< "$first")" -eq 1 ] && [ "$first" != "$puzzle_id" ]
}

# From line $1 of the record on: another window listed beside the puzzle window, then the puzzle window alone.
another_window_came_and_went() {
  local puzzle_id
  puzzle_id=$(printf '0x%x' "$(puzzle)")
  listed_from "$1" | awk -v p="$puzzle_id" '!seen && NF > 1 { seen = 1 } seen && $0 == p { back = 1 } END { exit !back }'
}

window_class_matches_desktop_file() {
  xprop -id "$(puzzle)" WM_CLASS | grep -q '"pilvoro", "Pilvoro"'
}

keys_work_without_a_click() {
  poll 3 active_is_puzzle && keys_move_a_tile
}

# A press on a tile next to the blank slides it: those two cells change and no other. A press on a tile
# two or more steps away changes nothing. Keys play on at once.
presses_slide_tiles_next_to_the_blank() {
  measure_menu || return 1
  local blank next far before after changed
  blank=$(blank_cell) || return 1
  for k in 1 2 3 4 5 6 7 8 9; do
    case $(cell_distance "$k" "$blank") in
      1) next=${next:-$k} ;;
      [2-4]) far=${far:-$k} ;;
    esac
  done
  echo "  blank in cell $blank; pressing cell $far, then cell $next"
  before=$(cell_hashes)
  press_cell "$far"
  sleep 0.5
  [ "$(cell_hashes)" = "$before" ] || { echo "  a far tile moved"; return 1; }
  press_cell "$next"
  local deadline=$(( $(now) + 3000 * scale ))
  until [ "$(blank_cell)" = "$next" ] || [ "$(now)" -gt "$deadline" ]; do sleep 0.02; done
  after=$(cell_hashes)
  changed=$(diff <(echo "$before") <(echo "$after") | awk '/^>/ {print $2}' | tr '\n' ' ')
  echo "  cells changed: $changed"
  [ "$changed" = "$(printf '%s\n' "$blank" "$next" | sort -n | tr '\n' ' ')" ] || return 1
  [ "$(blank_cell)" = "$next" ] || return 1
  keys_move_a_tile
}

# Client point of the puzzle window: PIXELS from the border that cell $1 shares with cell $2, on cell $1's side
# (a negative count lies on the other side), half way along the border.
beside_border() {
  local from=$1 to=$2 pixels=$3
  local fc=$(( (from - 1) / 3 )) fr=$(( (from - 1) % 3 )) tc=$(( (to - 1) / 3 )) tr=$(( (to - 1) % 3 ))
  local left=8 top=$((menu_height + 40))
  if [ "$fc" -ne "$tc" ]; then
    local border=$(( left + 200 * (fc > tc ? fc : tc) )) side=$(( fc > tc ? 1 : -1 ))
    echo $(( border + side * pixels )) $(( top + 150 * fr + 75 ))
  else
    local border=$(( top + 150 * (fr > tr ? fr : tr) )) side=$(( fr > tr ? 1 : -1 ))
    echo $(( left + 200 * fc + 100 )) $(( border + side * pixels ))
  fi
}

# Two quick presses 5 px apart across a border make a double click: the first slides the tile next to the blank,
# the second lands on that tile, next to the blank again, and slides it back. Pressed alone and slowly, the first
# press slides the tile: so an unchanged board after the pair means both presses slid.
a_quick_second_press_slides_the_tile_back() {
  measure_menu || return 1
  local blank next before info x y x1 y1 x2 y2
  blank=$(blank_cell) || return 1
  for k in 1 2 3 4 5 6 7 8 9; do
    [ "$(cell_distance "$k" "$blank")" = 1 ] && { next=$k; break; }
  done
  read -r x1 y1 <<< "$(beside_border "$next" "$blank" 2)"
  read -r x2 y2 <<< "$(beside_border "$next" "$blank" -3)"
  echo "  blank in cell $blank; pressing cell $next 2 px from their border, then 3 px across it"
  before=$(cell_hashes)
  info=$(xwininfo -id "$(puzzle)")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
  xdotool mousemove $((x + x1)) $((y + y1)) click 1 mousemove $((x + x2)) $((y + y2)) click 1
  sleep 0.5
  [ "$(cell_hashes)" = "$before" ] || { echo "  the second press did not slide the tile back"; return 1; }
  click_in_puzzle "$x1" "$y1"
  local deadline=$(( $(now) + 3000 * scale ))
  until [ "$(blank_cell)" = "$next" ] || [ "$(now)" -gt "$deadline" ]; do sleep 0.02; done
  [ "$(blank_cell)" = "$next" ] || { echo "  the first press alone did not slide the tile"; return 1; }
}

about_shows_splash_then_returns() {
  measure_menu || return 1
  local before shown_at waited
  before=$(board)
  if $timed; then
    click_in_puzzle 20 $((menu_height / 2))
    poll 3 splash_shown || return 1
    shown_at=$(now)
    poll 6 splash_hidden || return 1
    waited=$(( $(now) - shown_at ))
    echo "  splash from About stayed ${waited} ms"
    [ "$waited" -ge 3500 ] && [ "$waited" -le 4500 ] || return 1
  else
    left_out "About's splash stays 3.5-4.5 s"
    local mark
    mark=$(($(wc -l < "$clients") + 1))
    click_in_puzzle 20 $((menu_height / 2))
    poll 10 another_window_came_and_went "$mark" || return 1
  fi
  poll 2 active_is_puzzle || return 1
  [ "$(board)" = "$before" ] || return 1
  keys_move_a_tile
}

closing_picture_window_gives_keys_back() {
  # The whole-picture button's centre, in the window's client coordinates.
  click_in_puzzle $((640 + 68)) $((menu_height + 384 + 36))
  poll 3 picture_window_shown || return 1
  # It asks the window manager for no minimise or maximise function.
  local functions
  functions=$(xprop -id "$(picture_window)" _MOTIF_WM_HINTS | awk -F', ' '{print $2}')
  (( (functions & 0x18) == 0 )) || return 1
  xdotool windowactivate --sync "$(picture_window)"
  xdotool key alt+F4
  poll 3 picture_window_hidden || return 1
  poll 3 active_is_puzzle || return 1
  keys_move_a_tile
}

close_command_ends_with_status_0() {
  # "Close" is the menu's second command.
  click_in_puzzle 70 $((menu_height / 2))
  finish_status 5
}

# Nothing on the terminal: no warning of Qt's, no report of a sanitizer.
run_wrote_nothing() {
  [ ! -s "$log" ]
}

window_manager_close_ends_with_status_0() {
  start
  poll 10 puzzle_shown || return 1
  xdotool windowactivate --sync "$(puzzle)"
  xdotool key alt+F4
  finish_status 5
}

# A picture of nine flat colours, one per tile, none of them in the program's own picture.
tile_colours=(255,0,0 0,160,0 0,0,255 255,160,0 160,0,255 0,255,255 255,0,160 120,80,0 0,80,120)
make_picture() {
  local draw=() t column row
  for t in $(seq 0 8); do
    column=$((t / 3)); row=$((t % 3))
    draw+=(-fill "rgb(${tile_colours[$t]})" -draw "rectangle $((column * 800 / 3)),$((row * 200)) $(((column + 1) * 800 / 3)),$(((row + 1) * 200))")
  done
  convert -size 800x600 xc:white "${draw[@]}" "$1"
}

# The colour at a client point of the puzzle window, as "R,G,B".
colour_at() {
  import -window "$(puzzle)" -crop "1x1+$1+$2" +repage -depth 8 rgb:- | od -An -tu1 | awk '{print $1 "," $2 "," $3}'
}

is_tile_colour() {
  local want r g b wr wg wb
  IFS=, read -r r g b <<< "$1"
  for want in "${tile_colours[@]}"; do
    IFS=, read -r wr wg wb <<< "$want"
    (( (r - wr) ** 2 + (g - wg) ** 2 + (b - wb) ** 2 < 300 )) && return 0
  done
  return 1
}

picture_argument_is_on_the_board() {
  make_picture "$work/mine.png"
  # Its output goes beside the other runs', where a sanitizer's report is looked for.
  "$program" "$work/mine.png" > "${logs:-$work}/program-picture.log" 2>&1 &
  app=$!
  poll 10 puzzle_shown || return 1
  measure_menu
  sleep 0.5
  # Eight cells show tiles of the picture, the ninth is the blank.
  local k colour tiles=0 blank=0
  for k in $(seq 0 8); do
    colour=$(colour_at $((8 + 1 + 200 * (k / 3) + 100)) $((menu_height + 40 + 1 + 150 * (k % 3) + 75)))
    if is_tile_colour "$colour"; then tiles=$((tiles + 1))
    elif [ "$colour" = 255,255,255 ]; then blank=$((blank + 1))
    fi
  done
  echo "  $tiles cells show the picture's tiles, $blank is blank"
  xdotool windowactivate --sync "$(puzzle)"
  xdotool key alt+F4
  finish_status 5 || return 1
  [ "$tiles" -eq 8 ] && [ "$blank" -eq 1 ]
}

# A bigger board: --size 4 is sixteen cells, cut at x = 0, 150, 300, 450, 600 and y = 0, 113, 225, 338, 450.
sized_edges_x=(0 150 300 450 600)
sized_edges_y=(0 113 225 338 450)
# The cell (1..16, down each column) that shows only white, well inside its edges.
sized_blank_cell() {
  import -window "$(puzzle)" -crop "600x450+8+$((menu_height + 40))" +repage -depth 8 "rgb:$work/sized.rgb"
  local c r w h
  for c in 0 1 2 3; do
    for r in 0 1 2 3; do
      w=$(( sized_edges_x[c + 1] - sized_edges_x[c] - 4 )); h=$(( sized_edges_y[r + 1] - sized_edges_y[r] - 4 ))
      if [ "$(convert -size 600x450 -depth 8 "rgb:$work/sized.rgb" \
              -crop "${w}x${h}+$(( sized_edges_x[c] + 2 ))+$(( sized_edges_y[r] + 2 ))" +repage -depth 8 rgb:- \
              | tr -d '\377' | wc -c)" -eq 0 ]; then
        echo $(( c * 4 + r + 1 )); return 0
      fi
    done
  done
  return 1
}

# Each arrow key moves the blank one cell on the sixteen: Left and Right by a column, Up and Down by a row.
sized_board_plays() {
  "$program" --size 4 > "${logs:-$work}/program-sized.log" 2>&1 &
  app=$!
  poll 10 puzzle_shown || return 1
  poll 3 active_is_puzzle || return 1
  measure_menu || return 1
  local blank key want moves=""
  blank=$(sized_blank_cell) || return 1
  for step in 1 2 3 4; do
    if [ $(( (blank - 1) / 4 )) -lt 3 ] && [ $((step % 2)) -eq 1 ]; then key=Left; want=$((blank + 4))
    elif [ $((step % 2)) -eq 1 ]; then key=Right; want=$((blank - 4))
    elif [ $(( (blank - 1) % 4 )) -lt 3 ]; then key=Up; want=$((blank + 1))
    else key=Down; want=$((blank - 1))
    fi
    xdotool key "$key"
    local deadline=$(( $(now) + 2000 * scale ))
    until [ "$(sized_blank_cell)" = "$want" ] || [ "$(now)" -gt "$deadline" ]; do sleep 0.02; done
    [ "$(sized_blank_cell)" = "$want" ] || { echo "  $key from cell $blank: blank not in cell $want"; return 1; }
    moves="$moves $key:$blank>$want"
    blank=$want
  done
  echo "  moves:$moves"
  xdotool windowactivate --sync "$(puzzle)"
  xdotool key alt+F4
  finish_status 5
}

if $timed; then
  check "splash first, puzzle window 3-4 s later" startup_order
else
  left_out "splash first, puzzle window 3-4 s later"
  check "the puzzle window replaces the splash" puzzle_window_replaces_the_splash
fi
check "window class matches the desktop file" window_class_matches_desktop_file
check "arrow keys move tiles without a click" keys_work_without_a_click
check "a press slides a tile next to the blank, and only such a tile" presses_slide_tiles_next_to_the_blank
check "a quick second press across a border slides the tile back" a_quick_second_press_slides_the_tile_back
check "About shows the splash for four seconds and returns to the same board" about_shows_splash_then_returns
check "closing the whole-picture window gives the keys back" closing_picture_window_gives_keys_back
check "Close ends the program with status 0" close_command_ends_with_status_0
check "a run from start to Close writes nothing" run_wrote_nothing
check "closing the puzzle window ends the program with status 0" window_manager_close_ends_with_status_0
check "a picture on the command line is on the board" picture_argument_is_on_the_board
check "arrow keys play a --size 4 board" sized_board_plays

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
