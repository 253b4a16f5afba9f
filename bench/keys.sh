#!/usr/bin/env bash
# The cost of an arrow key: CPU per key of pilvoro and sgt-fifteen on Xvfb, then paint events per slide and
# instructions per key through pilvoro's real window on the offscreen platform.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
keys=500
# Far enough apart that each slide, animation included, is over before the next key.
delay_ms=150
runs=3
offscreen_keys=2000
callgrind_keys=1000

"$top/tools/install-packages" "$top/tools/test-packages"
"$top/tools/install-packages" <(printf '%s\n' sgt-puzzles xvfb xauth openbox x11-utils xdotool dbus valgrind)
cmake -S "$top" -B "$top/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVORO_BENCHMARKS=ON > /dev/null
cmake --build "$top/build-bench" --target pilvoro bench_keys > /dev/null
bench_keys=$top/build-bench/bench/keys/bench_keys

source "$top/bench/xsession.sh"

ticks_per_second=$(getconf CLK_TCK)
# utime + stime of a process and all its threads, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }

# The first visible window of a process whose name matches and that is wider than the width given, once it shows.
window_of() {
  local id
  for _ in $(seq 200); do
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2> /dev/null || true); do
      [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" -gt "$3" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  echo "no window of $1 named $2 wider than $3" >&2
  return 1
}

# With the blank in the top-left cell each key of Left Left Right Right slides a tile, and the four bring the
# board back: no key is refused and the game is never won.
sequence=()
for ((i = 0; i < keys; i++)); do
  if ((i % 4 < 2)); then sequence+=(Left); else sequence+=(Right); fi
done

names=(pilvoro pilvoro-8x8 sgt-fifteen)
declare -A command=([pilvoro]="$top/build-bench/app/pilvoro" [pilvoro-8x8]="$top/build-bench/app/pilvoro --size 8"
                    [sgt-fifteen]="/usr/games/sgt-fifteen 3x3")
# The puzzle window, not the splash: both are named Pilvoro, and the splash is 632 wide.
declare -A window_name=([pilvoro]='^Pilvoro$' [pilvoro-8x8]='^Pilvoro$' [sgt-fifteen]='.')
declare -A wider_than=([pilvoro]=632 [pilvoro-8x8]=632 [sgt-fifteen]=0)
declare -A app_ms xvfb_ms idle_app

measure() {
  local name=$1 pid win t0 t1 a0 a1 a2 a3 x0 x1 x2 x3 seconds
  # shellcheck disable=SC2086  # the command is a program and its arguments
  ${command[$name]} > /dev/null 2>&1 &
  pid=$!
  win=$(window_of "$pid" "${window_name[$name]}" "${wider_than[$name]}")
  xdotool windowactivate --sync "$win"
  sleep 1
  # Right moves the blank left and Down moves it up; a refused key only beeps. Seven of each reach the
  # top-left cell of the largest board.
  xdotool key --delay "$delay_ms" Right Right Right Right Right Right Right Down Down Down Down Down Down Down
  sleep 1

  t0=$(now_ns) a0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$xvfb_pid")
  xdotool key --delay "$delay_ms" "${sequence[@]}"
  sleep 0.5
  t1=$(now_ns) a1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$xvfb_pid")
  # The same time again with no keys: what the two spend anyway.
  seconds=$(awk -v d=$((t1 - t0)) 'BEGIN { print d / 1e9 }')
  a2=$(cpu_ticks "$pid") x2=$(cpu_ticks "$xvfb_pid")
  sleep "$seconds"
  a3=$(cpu_ticks "$pid") x3=$(cpu_ticks "$xvfb_pid")
  kill "$pid"
  wait "$pid" 2> /dev/null || true

  app_ms[$name]+=" $(awk -v k=$(((a1 - a0) - (a3 - a2))) -v t="$ticks_per_second" -v n="$keys" 'BEGIN { print k * 1000 / t / n }')"
  xvfb_ms[$name]+=" $(awk -v k=$(((x1 - x0) - (x3 - x2))) -v t="$ticks_per_second" -v n="$keys" 'BEGIN { print k * 1000 / t / n }')"
  idle_app[$name]+=" $(awk -v k=$((a3 - a2)) -v t="$ticks_per_second" -v s="$seconds" 'BEGIN { print k * 1000 / t / s }')"
}

for ((run = 1; run <= runs; run++)); do
  for name in "${names[@]}"; do
    echo "run $run of $runs: $name" >&2
    measure "$name"
  done
done

echo
machine_line
echo "CPU per arrow key on Xvfb + openbox: $keys keys by XTEST, $delay_ms ms apart, each a slide;"
echo "utime+stime from /proc/PID/stat, an idle stretch of the same length subtracted; medians of $runs runs"
echo
printf '%-13s %12s %12s %12s %14s\n' program "app ms/key" "Xvfb ms/key" "both ms/key" "app idle ms/s"
declare -A med_app med_both
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  med_app[$name]=$(median ${app_ms[$name]})
  both=()
  read -ra a <<< "${app_ms[$name]}"
  read -ra x <<< "${xvfb_ms[$name]}"
  for i in "${!a[@]}"; do both+=("$(awk -v p="${a[$i]}" -v q="${x[$i]}" 'BEGIN { print p + q }')"); done
  med_both[$name]=$(median "${both[@]}")
  # shellcheck disable=SC2046,SC2086
  printf '%-13s %12.3f %12.3f %12.3f %14.2f\n' "$name" "${med_app[$name]}" "$(median ${xvfb_ms[$name]})" \
    "${med_both[$name]}" "$(median ${idle_app[$name]})"
done
echo "every run, app ms/key:"
for name in "${names[@]}"; do printf '  %-13s%s\n' "$name" "${app_ms[$name]}"; done
echo "every run, Xvfb ms/key:"
for name in "${names[@]}"; do printf '  %-13s%s\n' "$name" "${xvfb_ms[$name]}"; done
awk -v a="${med_app[pilvoro]}" -v b="${med_app[sgt-fifteen]}" -v c="${med_both[pilvoro]}" -v d="${med_both[sgt-fifteen]}" \
  'BEGIN { printf "ratio pilvoro / sgt-fifteen: app %.3f, app + Xvfb %.3f   (goal <= 0.1)\n", a / b, c / d }'
awk -v a="${med_app[pilvoro-8x8]}" -v b="${med_app[pilvoro]}" \
  'BEGIN { printf "ratio pilvoro 8x8 / 3x3: app %.3f   (goal <= 1)\n", a / b }'

echo
echo "pilvoro on the offscreen platform, keys through the window's real focus path, 3x3 and 8x8:"
for side in 3 8; do
  QT_QPA_PLATFORM=offscreen "$bench_keys" "$offscreen_keys" "$side" 2> /dev/null
done
# Instructions of the whole program, its worker threads included, with the keys and without.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$1.$2" "$bench_keys" "$1" "$2" > /dev/null 2>&1
  awk '/^totals:/ { print $2 }' "$work/callgrind.$1.$2"
}
for side in 3 8; do
  without=$(instructions 0 "$side")
  with=$(instructions "$callgrind_keys" "$side")
  awk -v a="$with" -v b="$without" -v n="$callgrind_keys" -v s="$side" \
    'BEGIN { printf "instructions per key on %dx%d (callgrind, %d keys less none): %.0f\n", s, s, n, (a - b) / n }'
done
