#!/usr/bin/env bash
# Start-up beside its floor, an empty Qt window (bench/startup/emptywindow), and beside an earlier build of the
# game when its program is given: instructions of the main thread to the first window's map (callgrind, which
# the load does not change) and the time to it in alternating runs (medians):
# bench/startup-floor.sh [EARLIER_PILVORO].
set -euo pipefail
earlier=${1:-}
top=$(cd "$(dirname "$0")/.." && pwd)
runs=21

"$top/tools/install-packages" "$top/tools/test-packages"
"$top/tools/install-packages" <(printf '%s\n' xvfb xauth openbox x11-utils dbus libx11-dev valgrind)
cmake -S "$top" -B "$top/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVORO_BENCHMARKS=ON > /dev/null
cmake --build "$top/build-bench" --target pilvoro windowwatch emptywindow > /dev/null
watch=$top/build-bench/bench/startup/windowwatch

# One X server, window manager and session bus for all, and the same empty home and settings.
source "$top/bench/xsession.sh"

names=(pilvoro empty-qt)
declare -A command=(
  [pilvoro]="$top/build-bench/app/pilvoro"
  [empty-qt]="$top/build-bench/bench/startup/emptywindow"
)
if [ -n "$earlier" ]; then
  names+=(earlier)
  command[earlier]=$(realpath "$earlier")
fi

# Instructions of the main thread from the start up to the first request to map a window, which Qt makes
# through xcb_map_window: callgrind writes its first dump as that function is entered. Other threads (Qt's
# reader of X events, its D-Bus connection) run beside that path and are not counted.
instructions() {
  local out=$work/callgrind.$1 pid
  # shellcheck disable=SC2086  # the command is a program and its arguments
  valgrind --tool=callgrind --separate-threads=yes --dump-before=xcb_map_window --callgrind-out-file="$out" \
    ${command[$1]} > /dev/null 2>&1 &
  pid=$!
  for _ in $(seq 600); do [ -s "$out.1-01" ] && break; sleep 0.1; done
  sleep 0.5
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  sed -n 's/^summary: //p' "$out.1-01"
  rm -f "$out"*
}
declare -A counted
for name in "${names[@]}"; do counted[$name]=$(instructions "$name"); done

declare -A times
# One run of each first, unrecorded, so that every program starts from a warm file cache.
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  "$watch" 1 ${command[$name]} > /dev/null 2>&1
done
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    times[$name]+=" $("$watch" 1 ${command[$name]} 2> /dev/null | sed -n 's/.*\bmap_ms=\([^ ]*\).*/\1/p')"
    # Let the window manager and the X server forget the last one before the next starts.
    sleep 0.3
  done
done

echo
machine_line
echo "Xvfb 1280x1024x24 + openbox, one session bus; $runs timed runs each, alternating; medians"
echo
printf '%-10s %14s %10s %12s %10s\n' program instructions "/ empty" "window ms" "/ empty"
declare -A median_ms
for name in "${names[@]}"; do
  # A run whose window never showed counts in no median.
  # shellcheck disable=SC2046
  median_ms[$name]=$(median $(tr ' ' '\n' <<< "${times[$name]}" | grep -E '^[0-9.]+$'))
done
for name in "${names[@]}"; do
  awk -v n="$name" -v i="${counted[$name]}" -v i0="${counted[empty-qt]}" -v t="${median_ms[$name]}" \
      -v t0="${median_ms[empty-qt]}" \
      'BEGIN { printf "%-10s %14d %10.3f %12.1f %10.3f\n", n, i, i / i0, t, t / t0 }'
done
echo
echo "every run (window ms):"
for name in "${names[@]}"; do printf '  %-10s %s\n' "$name" "${times[$name]}"; done
echo "goal: pilvoro at most 1.1x the empty window"
