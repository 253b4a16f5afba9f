#!/usr/bin/env bash
# Times our decoder on each picture beside tjbench (libjpeg-turbo's own decoding benchmark) and prints the ratio.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
"$top/tools/install-packages"
"$top/tools/install-packages" "$top/tools/test-packages"
cmake -S . -B build -G Ninja -DPILVORO_BENCHMARKS=ON
cmake --build build --target bench_decode

assets=(w01.jpg w02.jpg w03.jpg w04.jpg w05.jpg w06.jpg w07.jpg w08.jpg w09.jpg whole.jpg splash.jpg)
# The two run in turn on each picture, and each keeps its best round, so that a burst of other work on
# the machine does not land on one side only.
rounds=3

declare -A ours theirs
lower() { awk -v a="${1:-}" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }

for ((round = 1; round <= rounds; round++)); do
  echo "round $round of $rounds" >&2
  for a in "${assets[@]}"; do
    # Milliseconds of wall time per decode.
    ms=$(build/bench/bench_decode --benchmark_filter="^$a\$" --benchmark_min_time=2 --benchmark_format=csv \
         2>/dev/null | awk -F, -v name="\"$a\"" '$1 == name { print $3 }')
    # Both decode the whole picture at full scale into top-down RGB, with libjpeg's default
    # (accurate) IDCT and smooth upsampling.
    fps=$(tjbench "assets/$a" -rgb -benchtime 2 -warmup 1 -nowrite | awk '/Frame rate/ { print $(NF - 1) }')
    ours[$a]=$(lower "${ours[$a]:-}" "$ms")
    theirs[$a]=$(lower "${theirs[$a]:-}" "$(awk -v fps="$fps" 'BEGIN { print 1000 / fps }')")
  done
done

printf '\n%-11s %9s %12s %8s\n' asset "ours ms" "tjbench ms" ratio
for a in "${assets[@]}"; do
  awk -v a="$a" -v o="${ours[$a]}" -v t="${theirs[$a]}" \
    'BEGIN { printf "%-11s %9.4f %12.4f %8.2f\n", a, o, t, o / t }'
done
