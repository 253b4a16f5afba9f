#!/usr/bin/env bash
# Preparing a player's picture (read, upright, crop, 600×450) from a 24-megapixel baseline and an 18-megapixel
# progressive photo made here: ours beside tjbench at the scale we decode at (the floor) and beside the naive way
# (full-size decode, then a smooth scale); the same through the picture helper, as the game reads it, and what
# the helper costs on a small photo beside starting /bin/true and a do-nothing program linked to Qt's image code;
# 12-megapixel HEIC and AVIF (4:4:4 and 4:2:0) photos through the helper beside their formats' own decoders,
# time and peak memory; then the game's peak memory with each picture beside djpeg's, and with 40-megapixel PNGs
# of four layouts, with the helper's own peak; the time to judge a 1 TiB sparse file that begins like a picture;
# and a 12-megapixel photo in WebP, JPEG XL, TIFF, GIF and BMP through the helper beside the format's own decoder
# (dwebp, djxl, ImageMagick for the rest), time and peak memory.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=3
repeats=7  # medians of this many preparations a round

"$top/tools/install-packages"
"$top/tools/install-packages" "$top/tools/test-packages"
"$top/tools/install-packages" <(printf '%s\n' time)
build=$top/build-bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVORO_BENCHMARKS=ON > /dev/null
cmake --build "$build" --target bench_picture make_photo empty_gui pilvoro pilvoro-picture pilvoro-picture-light \
  > /dev/null
# The folder of the two helpers: each file goes to the one the game chooses for it.
helper=$build/app

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A camera's sizes; quality 92, 4:2:0, as cameras write them.
"$build/bench/picture/make_photo" 6000 4000 > "$work/photo24.ppm"
"$build/bench/picture/make_photo" 5184 3456 > "$work/photo18.ppm"
cjpeg -quality 92 -outfile "$work/baseline-24mp.jpg" "$work/photo24.ppm"
cjpeg -quality 92 -progressive -outfile "$work/progressive-18mp.jpg" "$work/photo18.ppm"
"$build/bench/picture/make_photo" 800 600 > "$work/photo05.ppm"
cjpeg -quality 92 -outfile "$work/small-0.5mp.jpg" "$work/photo05.ppm"
# 12 megapixels in the formats phones and the web use, for their own decoders to read beside ours.
"$build/bench/picture/make_photo" 4000 3000 > "$work/photo12.ppm"
convert "$work/photo12.ppm" "$work/photo12.png"
heif-enc -q 80 -o "$work/photo-12mp.heic" "$work/photo12.png" > /dev/null
# avifenc keeps a PNG's colours whole (4:4:4); phones store AVIF, as HEIC, with chroma at half the size (4:2:0).
avifenc -j 2 "$work/photo12.png" "$work/photo-12mp.avif" > /dev/null
avifenc -j 2 --yuv 420 "$work/photo12.png" "$work/photo-12mp-420.avif" > /dev/null
rm "$work"/*.ppm "$work/photo12.png"
# Each format's own decoder, to be run as DECODER FILE OUTPUT.y4m.
declare -A own_decoder=(
  ["$work/photo-12mp.heic"]=$(command -v heif-dec || command -v heif-convert)
  ["$work/photo-12mp.avif"]=avifdec
  ["$work/photo-12mp-420.avif"]=avifdec
)
files=("$work/baseline-24mp.jpg" "$work/progressive-18mp.jpg")
# 7296×5472, just under 40 megapixels, the most a PNG may have.
pngs=()
for layout in rgb8 grey16 rgba16 interlaced; do
  "$build/bench/picture/make_photo" 7296 5472 "$layout" > "$work/$layout-40mp.png"
  pngs+=("$work/$layout-40mp.png")
done
# Sparse: no disk is used.
printf '\xFF\xD8\xFF\xE0' > "$work/sparse-1tib.jpg"
printf '\x89PNG\r\n\x1A\n' > "$work/sparse-1tib.png"
truncate -s 1T "$work/sparse-1tib.jpg" "$work/sparse-1tib.png"

# The scale we decode at: the smallest N/8 at which a side rounded up still covers 600×450.
scale_of() {
  local size
  size=$(rdjpgcom -verbose "$1" | sed -n 's/^JPEG image is \([0-9]*\)w \* \([0-9]*\)h.*/\1 \2/p')
  awk -v w="${size% *}" -v h="${size#* }" 'BEGIN {
    for (n = 1; n < 8; n++) if (int((w * n + 7) / 8) >= 600 && int((h * n + 7) / 8) >= 450) break
    print n "/8" }'
}

# Ours (and the naive way) and tjbench run in turn, and each keeps its best round, so that a burst of other
# work on the machine does not land on one side only.
declare -A ours naive floor scale
lower() { awk -v a="${1:-}" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }
for file in "${files[@]}"; do scale[$file]=$(scale_of "$file"); done
for ((round = 1; round <= rounds; round++)); do
  echo "timing: round $round of $rounds" >&2
  while read -r file o n; do
    ours[$file]=$(lower "${ours[$file]:-}" "$o")
    naive[$file]=$(lower "${naive[$file]:-}" "$n")
  done < <("$build/bench/picture/bench_picture" "$repeats" "${files[@]}")
  for file in "${files[@]}"; do
    # tjbench times decoding from memory itself, repeated, into the same 32-bit pixels as ours.
    fps=$(tjbench "$file" -scale "${scale[$file]}" -bgrx -benchtime 2 -warmup 1 -nowrite |
          awk '/Frame rate/ { print $(NF - 1) }')
    floor[$file]=$(lower "${floor[$file]:-}" "$(awk -v fps="$fps" 'BEGIN { print 1000 / fps }')")
  done
done

echo "the picture helper..." >&2
# Request to prepared picture, in this process and through the helper (medians); the helper's peak memory.
declare -A in_process through_helper helper_peak
for file in "$work/small-0.5mp.jpg" "${files[@]}"; do
  read -r in_process[$file] through_helper[$file] helper_peak[$file] \
    < <("$build/bench/picture/bench_picture" helper "$helper" "$repeats" "$file")
done
starts=$("$build/bench/picture/bench_picture" start "$repeats" /bin/true "$build/bench/picture/empty_gui")
# The same for the other formats, beside their own decoders: medians of the time, the largest peak.
declare -A own_ms own_peak
for file in "${!own_decoder[@]}"; do
  read -r _ through_helper[$file] helper_peak[$file] \
    < <("$build/bench/picture/bench_picture" helper "$helper" "$repeats" "$file")
  times=()
  for ((run = 0; run < repeats; run++)); do
    started=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/peak" "${own_decoder[$file]}" "$file" "$work/decoded.y4m" > /dev/null 2>&1
    times+=("$(( ($(date +%s%N) - started) / 1000 ))")
    own_peak[$file]=$(awk -v a="${own_peak[$file]:-0}" -v b="$(cat "$work/peak")" 'BEGIN { print (b > a ? b : a) }')
  done
  own_ms[$file]=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1000 }')
done

echo "memory (the program on the offscreen platform, 7 s after start, 25 s for a 40-megapixel PNG, median of 3)..." >&2
# Peak RSS in kB of the program started with the arguments given, read once the puzzle window is up (after
# $settle seconds). A refused picture would not be measured: the program's line naming it is kept, and the run
# stops after the measuring.
settle=7
program_hwm() {
  local pid hwm
  QT_QPA_PLATFORM=offscreen "$build/app/pilvoro" "$@" > /dev/null 2> "$work/stderr" &
  pid=$!
  sleep "$settle"
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  grep '^pilvoro: cannot use' "$work/stderr" >> "$work/refused" || true
  echo "$hwm"
}
median_of_3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
without=$(median_of_3 "$(program_hwm)" "$(program_hwm)" "$(program_hwm)")
declare -A with djpeg_hwm
for file in "${files[@]}"; do
  with[$file]=$(median_of_3 "$(program_hwm "$file")" "$(program_hwm "$file")" "$(program_hwm "$file")")
  djpeg_hwm[$file]=$(/usr/bin/time -f %M djpeg -scale "${scale[$file]}" -outfile /dev/null "$file" 2>&1 | tail -1)
done
settle=25
for file in "${pngs[@]}"; do
  with[$file]=$(median_of_3 "$(program_hwm "$file")" "$(program_hwm "$file")" "$(program_hwm "$file")")
  read -r _ _ helper_peak[$file] < <("$build/bench/picture/bench_picture" helper "$helper" 1 "$file")
done
if [ -s "$work/refused" ]; then
  cat "$work/refused" >&2
  exit 1
fi
judged=$("$build/bench/picture/bench_picture" judge "$work/sparse-1tib.jpg" "$work/sparse-1tib.png" "${pngs[@]}")

echo "other formats (12 megapixels, through the helper and by the format's own decoder, medians of $repeats)..." >&2
"$build/bench/picture/make_photo" 4000 3000 > "$work/photo12.ppm"
cwebp -quiet -q 90 "$work/photo12.ppm" -o "$work/photo-12mp.webp"
cjxl "$work/photo12.ppm" "$work/photo-12mp.jxl" > /dev/null 2>&1
convert "$work/photo12.ppm" -compress LZW "$work/photo-12mp.tif"
convert "$work/photo12.ppm" "$work/photo-12mp.gif"
convert "$work/photo12.ppm" BMP3:"$work/photo-12mp.bmp"
rm "$work/photo12.ppm"
# The format's own decoder: a full decode, its output thrown away.
decoder_of() {
  case $1 in
    *.webp) echo dwebp -quiet "$1" -ppm -o /dev/null ;;
    *.jxl) echo djxl "$1" ;;
    *) echo convert "$1" ppm:/dev/null ;;
  esac
}
# Median wall time in ms of a command run $repeats times after one unrecorded run.
median_ms() {
  local runs=() start i
  "$@" > /dev/null 2>&1
  for ((i = 0; i < repeats; i++)); do
    start=$EPOCHREALTIME
    "$@" > /dev/null 2>&1
    runs+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print (b - a) * 1000 }')")
  done
  printf '%s\n' "${runs[@]}" | sort -g | sed -n "$(((repeats + 1) / 2))p"
}
declare -A tool_ms tool_hwm
formats=("$work"/photo-12mp.{webp,jxl,tif,gif,bmp})
for file in "${formats[@]}"; do
  # shellcheck disable=SC2046  # the command's words
  tool_ms[$file]=$(median_ms $(decoder_of "$file"))
  # shellcheck disable=SC2046
  /usr/bin/time -o "$work/time" -f %M $(decoder_of "$file") > /dev/null 2>&1
  tool_hwm[$file]=$(tail -1 "$work/time")
  read -r in_process[$file] through_helper[$file] helper_peak[$file] \
    < <("$build/bench/picture/bench_picture" helper "$helper" "$repeats" "$file")
done

echo
echo "machine: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores; $(uname -sr)"
echo "best of $rounds rounds; in each, ours and the naive way are medians of $repeats, tjbench its own mean over 2 s"
printf '\n%-20s %8s %6s %9s %11s %8s %9s %12s\n' \
  picture MB scale "ours ms" "tjbench ms" "ours/tj" "naive ms" "naive/ours"
for file in "${files[@]}"; do
  awk -v f="$(basename "$file")" -v mb="$(stat -c %s "$file")" -v s="${scale[$file]}" -v o="${ours[$file]}" \
      -v t="${floor[$file]}" -v n="${naive[$file]}" \
      'BEGIN { printf "%-20s %8.1f %6s %9.1f %11.1f %8.2f %9.1f %12.2f\n", f, mb / 1e6, s, o, t, o / t, n, n / o }'
done
echo "goals: ours/tj <= 1.3 for both; naive/ours >= 4 for the baseline file"

printf '\n%-20s %14s %11s %16s %12s %15s\n' picture "in-process ms" "helper ms" "helper cost ms" "helper/tj" \
  "helper peak MB"
for file in "$work/small-0.5mp.jpg" "${files[@]}"; do
  awk -v f="$(basename "$file")" -v i="${in_process[$file]}" -v h="${through_helper[$file]}" \
      -v t="${floor[$file]:-}" -v p="${helper_peak[$file]}" \
      'BEGIN { printf "%-20s %14.1f %11.1f %16.1f %12s %15.1f\n", f, i, h, h - i,
               t == "" ? "-" : sprintf("%.2f", h / t), p / 1024 }'
done
while read -r program ms; do
  printf 'start to end: %-12s %6.1f ms\n' "$(basename "$program")" "$ms"
done <<< "$starts"
echo "goals: helper cost on the small photo <= 40 ms; helper/tj <= 1.3 for the baseline file"

printf '\n%-20s %8s %11s %-14s %9s %10s %15s %13s\n' picture MB "helper ms" "own decoder" "its ms" \
  "helper/it" "helper peak MB" "its peak MB"
for file in "${!own_decoder[@]}"; do
  awk -v f="$(basename "$file")" -v mb="$(stat -c %s "$file")" -v h="${through_helper[$file]}" \
      -v d="$(basename "${own_decoder[$file]}")" -v o="${own_ms[$file]}" -v p="${helper_peak[$file]}" \
      -v q="${own_peak[$file]}" \
      'BEGIN { printf "%-20s %8.1f %11.1f %-14s %9.1f %10.2f %15.1f %13.1f\n", f, mb / 1e6, h, d, o, h / o,
               p / 1024, q / 1024 }'
done
echo "goals: helper/it <= 1.3; the helper's peak <= its own decoder's + 20 MB"

printf '\n%-20s %14s %16s %14s\n' picture "program MB" "above none MB" "djpeg MB"
printf '%-20s %14.1f\n' "(no picture)" "$(awk -v k="$without" 'BEGIN { print k / 1024 }')"
for file in "${files[@]}"; do
  awk -v f="$(basename "$file")" -v w="${with[$file]}" -v n="$without" -v d="${djpeg_hwm[$file]}" \
      'BEGIN { printf "%-20s %14.1f %16.1f %14.1f\n", f, w / 1024, (w - n) / 1024, d / 1024 }'
done
awk -v w="${with[${files[0]}]}" -v n="$without" \
    'BEGIN { printf "baseline: %.1f MB above the program without a picture (goal <= 25)\n", (w - n) / 1024 }'
awk -v w="${with[${files[1]}]}" -v n="$without" -v d="${djpeg_hwm[${files[1]}]}" \
    'BEGIN { printf "progressive: %.1f MB above djpeg at the same scale (goal <= 10)\n", (w - n - d) / 1024 }'

printf '\n%-22s %8s %14s %16s %15s\n' picture MB "program MB" "above none MB" "helper peak MB"
for file in "${pngs[@]}"; do
  awk -v f="$(basename "$file")" -v mb="$(stat -c %s "$file")" -v w="${with[$file]}" -v n="$without" \
      -v p="${helper_peak[$file]}" \
      'BEGIN { printf "%-22s %8.1f %14.1f %16.1f %15.1f\n", f, mb / 1e6, w / 1024, (w - n) / 1024, p / 1024 }'
done
echo "goals: the game <= 8 MB above itself without a picture; the helper within its memory limit (bench/limits.sh prints it)"

printf '\n%-22s %10s  %s\n' file "judged ms" reason
while read -r file ms reason; do
  printf '%-22s %10.3f  %s\n' "$(basename "$file")" "$ms" "$reason"
done <<< "$judged"
echo "goal: a sparse file refused at once, before a byte is read"

printf '\n%-20s %8s %11s %9s %8s %15s %9s %12s\n' picture MB "helper ms" "tool ms" helper/tool "helper peak MB" \
  "tool MB" "above tool"
for file in "${formats[@]}"; do
  awk -v f="$(basename "$file")" -v mb="$(stat -c %s "$file")" -v h="${through_helper[$file]}" -v t="${tool_ms[$file]}" \
      -v p="${helper_peak[$file]}" -v m="${tool_hwm[$file]}" \
      'BEGIN { printf "%-20s %8.1f %11.1f %9.1f %8.2f %15.1f %9.1f %12.1f\n", f, mb / 1e6, h, t, h / t, p / 1024,
               m / 1024, (p - m) / 1024 }'
done
echo "tools: dwebp, djxl, and ImageMagick's convert to PPM for TIFF, GIF and BMP"
echo "goals: helper/tool <= 1.3 (<= 1.0 for WebP, which libwebp scales while decoding); helper peak <= tool + 20 MB"
