#!/usr/bin/env bash
# Starts the built program on a real X server with a window manager and ends it with "Close", many times.
# Usage: close_cycles.sh PROGRAM CYCLES
set -euo pipefail
program=$1
cycles=$2
source "$(dirname "$0")/../../tools/xsession.sh"

now() { date +%s%3N; }

# Of the windows that carry the program's caption, the puzzle window is wider than the 632-pixel splash.
puzzle() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Pilvoro$' 2>/dev/null); do
    [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" -gt 632 ] && { echo "$id"; return 0; }
  done
  return 1
}

# Clicks "Close", the menu bar's second command, once the puzzle window is up; prints how long each part took.
cycle() {
  local start shown id info x y menu status app
  start=$(now)
  "$program" > "$work/out.log" 2>&1 &
  app=$!
  until id=$(puzzle); do
    kill -0 "$app" 2>/dev/null || { wait "$app" || true; echo "program ended before its window showed"; return 1; }
    [ $(( $(now) - start )) -gt 15000 ] && { kill "$app"; echo "no puzzle window after 15 s"; return 1; }
    sleep 0.02
  done
  shown=$(now)
  info=$(xwininfo -id "$id")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
  # The controls' client area is 546 high; the menu bar lies above it.
  menu=$(( $(awk '/Height:/ {print $2}' <<< "$info") - 546 ))
  xdotool mousemove $((x + 70)) $((y + menu / 2)) click 1
  for _ in $(seq 250); do kill -0 "$app" 2>/dev/null || break; sleep 0.02; done
  if kill -0 "$app" 2>/dev/null; then
    kill "$app"
    echo "still running 5 s after Close"
    return 1
  fi
  status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/out.log"; return 1; }
  echo "$((shown - start)) $(( $(now) - shown ))"
}

passed=0
failed=0
shown_total=0
exit_total=0
for n in $(seq "$cycles"); do
  if result=$(cycle); then
    passed=$((passed + 1))
    shown_total=$((shown_total + ${result%% *}))
    exit_total=$((exit_total + ${result##* }))
  else
    failed=$((failed + 1))
    echo "cycle $n: $result"
  fi
done
if [ "$passed" -gt 0 ]; then
  echo "close cycles: puzzle window up $((shown_total / passed)) ms after start on average (the splash's four" \
    "ticks), program ended $((exit_total / passed)) ms after the click"
fi
echo "close cycles: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
