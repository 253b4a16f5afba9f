#!/usr/bin/env bash
# Time from start to first window, and memory 5 s after start, of pilvoro (without a picture, with a
# 12-megapixel photo, and on the largest board) beside an empty Qt window, gnome-taquin and sgt-fifteen; and beside
# an earlier build of the game, when its program is given, in the C locale and with LANGUAGE=zh_TW:
# bench/startup.sh [EARLIER_PILVORO].
set -euo pipefail
earlier=${1:-}
top=$(cd "$(dirname "$0")/.." && pwd)
runs=9
sample_seconds=5

"$top/tools/install-packages" "$top/tools/test-packages"
"$top/tools/install-packages" <(printf '%s\n' gnome-taquin sgt-puzzles xvfb xauth openbox x11-utils dbus libx11-dev)
cmake -S "$top" -B "$top/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVORO_BENCHMARKS=ON > /dev/null
cmake --build "$top/build-bench" --target pilvoro windowwatch emptywindow > /dev/null
watch=$top/build-bench/bench/startup/windowwatch

# One X server, window manager and session bus for all three, and the same empty home and settings.
source "$top/bench/xsession.sh"

# A camera-sized photo: smooth shapes under fine noise, as a baseline JPEG.
photo=$work/photo.jpg
convert -size 1000x750 plasma:fractal -resize 4000x3000! -attenuate 0.4 +noise Gaussian -quality 90 "$photo"

names=(pilvoro pilvoro+photo pilvoro-8x8 empty-qt gnome-taquin sgt-fifteen)
# Each on a 3×3 board but pilvoro-8x8; empty-qt is the floor, a Qt Widgets window with nothing in it.
declare -A command=(
  [pilvoro]="$top/build-bench/app/pilvoro"
  [pilvoro-8x8]="$top/build-bench/app/pilvoro --size 8"
  [pilvoro+photo]="$top/build-bench/app/pilvoro $photo"
  [empty-qt]="$top/build-bench/bench/startup/emptywindow"
  [gnome-taquin]="/usr/games/gnome-taquin --fifteen --size=3"
  [sgt-fifteen]="/usr/games/sgt-fifteen 3x3"
)
if [ -n "$earlier" ]; then
  names+=(earlier pilvoro-zh_TW earlier-zh_TW)
  command[earlier]=$(realpath "$earlier")
  # A language with a catalogue, which the game then loads.
  command[pilvoro-zh_TW]="env LANGUAGE=zh_TW ${command[pilvoro]}"
  command[earlier-zh_TW]="env LANGUAGE=zh_TW ${command[earlier]}"
fi
# The game's words in English: no catalogue is looked for beyond the locale's name.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# Values per program and field, space-separated, one per run.
declare -A values
fields=(map_ms rss_kb hwm_kb anon_kb file_kb pss_kb)

measure() {
  local line field
  # shellcheck disable=SC2086  # the command is a program and its arguments
  line=$("$watch" "$sample_seconds" ${command[$1]} 2> /dev/null)
  for field in "${fields[@]}"; do
    values[$1,$field]+=" $(sed -n "s/.*\b$field=\([^ ]*\).*/\1/p" <<< "$line")"
  done
  # Let the window manager and the X server forget the last one before the next starts.
  sleep 0.5
}

# One run of each first, unrecorded, so that every program starts from a warm file cache.
for name in "${names[@]}"; do
  # shellcheck disable=SC2086
  "$watch" "$sample_seconds" ${command[$name]} > /dev/null 2>&1
done
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  for name in "${names[@]}"; do measure "$name"; done
done

echo
machine_line
echo "Xvfb 1280x1024x24 + openbox, one session bus; $runs runs each, alternating; medians; memory ${sample_seconds} s after exec"
echo
printf '%-13s %9s %9s %9s %9s %9s %9s\n' program "window ms" "RSS kB" "HWM kB" "anon kB" "file kB" "PSS kB"
declare -A med
for name in "${names[@]}"; do
  for field in "${fields[@]}"; do
    # A run whose window never showed counts in no median (it is listed below as "none").
    # shellcheck disable=SC2046
    med[$name,$field]=$(median $(tr ' ' '\n' <<< "${values[$name,$field]}" | grep -E '^[0-9.]+$'))
  done
  printf '%-13s %9.1f %9d %9d %9d %9d %9d\n' "$name" "${med[$name,map_ms]}" "${med[$name,rss_kb]}" \
    "${med[$name,hwm_kb]}" "${med[$name,anon_kb]}" "${med[$name,file_kb]}" "${med[$name,pss_kb]}"
done
echo
echo "every run (window ms / RSS kB):"
for name in "${names[@]}"; do
  printf '  %-13s %s /%s\n' "$name" "${values[$name,map_ms]}" "${values[$name,rss_kb]}"
done
echo
printf '%-26s %9s %9s %9s   %s\n' "ratio pilvoro / other" "window" "RSS" "PSS" goal
awk -v t1="${med[pilvoro+photo,map_ms]}" -v t2="${med[pilvoro,map_ms]}" \
    -v r1="${med[pilvoro+photo,rss_kb]}" -v r2="${med[pilvoro,rss_kb]}" \
    -v p1="${med[pilvoro+photo,pss_kb]}" -v p2="${med[pilvoro,pss_kb]}" \
    'BEGIN { printf "%-26s %9.2f %9.2f %9.2f   %s\n", "with a photo / without", t1 / t2, r1 / r2, p1 / p2, "window <= 1.05" }'
awk -v t1="${med[pilvoro-8x8,map_ms]}" -v t2="${med[pilvoro,map_ms]}" \
    -v r1="${med[pilvoro-8x8,rss_kb]}" -v r2="${med[pilvoro,rss_kb]}" \
    -v p1="${med[pilvoro-8x8,pss_kb]}" -v p2="${med[pilvoro,pss_kb]}" \
    'BEGIN { printf "%-26s %9.2f %9.2f %9.2f   %s\n", "8x8 / 3x3", t1 / t2, r1 / r2, p1 / p2, "window <= 1.05" }'
others=(empty-qt sgt-fifteen gnome-taquin)
[ -z "$earlier" ] || others+=(earlier)
for other in "${others[@]}"; do
  goal="window <= 1.0, RSS <= 1.3"
  [ "$other" = empty-qt ] && goal="window <= 1.1"
  [ "$other" = gnome-taquin ] && goal="RSS <= 0.6"
  [ "$other" = earlier ] && goal="window <= 1.02"
  awk -v n="$other" -v t1="${med[pilvoro,map_ms]}" -v t2="${med[$other,map_ms]}" \
      -v r1="${med[pilvoro,rss_kb]}" -v r2="${med[$other,rss_kb]}" \
      -v p1="${med[pilvoro,pss_kb]}" -v p2="${med[$other,pss_kb]}" -v goal="$goal" \
      'BEGIN { printf "%-26s %9.2f %9.2f %9.2f   %s\n", "vs " n, t1 / t2, r1 / r2, p1 / p2, goal }'
done
if [ -n "$earlier" ]; then
  awk -v t1="${med[pilvoro-zh_TW,map_ms]}" -v t2="${med[earlier-zh_TW,map_ms]}" \
      -v r1="${med[pilvoro-zh_TW,rss_kb]}" -v r2="${med[earlier-zh_TW,rss_kb]}" \
      -v p1="${med[pilvoro-zh_TW,pss_kb]}" -v p2="${med[earlier-zh_TW,pss_kb]}" \
      -v goal="window <= 1.02" \
      'BEGIN { printf "%-26s %9.2f %9.2f %9.2f   %s\n", "zh_TW vs earlier zh_TW", t1 / t2, r1 / r2, p1 / p2, goal }'
fi
