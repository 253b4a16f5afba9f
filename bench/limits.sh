#!/usr/bin/env bash
# What the picture helper's limits leave it on this machine: its memory limit, then the largest AVIF and JPEG XL
# photos a phone or camera makes, through the helper as the game starts it, with the helper's time, largest thread
# count, peak address space and resident memory; a HEIF of 19,000 items and one of 1,000 beside a plain HEIC;
# and the same files again with the helper told that the machine has 64 processors, to show its thread caps hold.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

"$top/tools/install-packages"
"$top/tools/install-packages" "$top/tools/test-packages"
build=$top/build-bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVORO_BENCHMARKS=ON > /dev/null
cmake --build "$build" --target helper_limits fake_processors many_items make_photo pilvoro-picture > /dev/null
helper=$build/app/pilvoro-picture

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "making the photos..." >&2
photo=$build/bench/picture/make_photo
# A 39- and a 48-megapixel AVIF as phones store them (4:2:0).
for size in 7200x5400 8064x6048; do
  "$photo" "${size%x*}" "${size#*x}" > "$work/photo.ppm"
  convert "$work/photo.ppm" "$work/photo.png"
  avifenc -j 4 -s 9 --yuv 420 "$work/photo.png" "$work/avif-$size.avif" > /dev/null
done
# JPEG XL of 16-bit RGBA, the costliest layout to decode: 23.7 and 39.9 megapixels; and 8-bit RGB at 39.9.
for size in 5960x3976 7296x5472; do
  "$photo" "${size%x*}" "${size#*x}" rgba16 > "$work/photo.png"
  cjxl -e 1 "$work/photo.png" "$work/jxl-rgba16-$size.jxl" > /dev/null 2>&1
done
"$photo" 7296 5472 rgb8 > "$work/photo.png"
cjxl -e 1 "$work/photo.png" "$work/jxl-rgb8-7296x5472.jxl" > /dev/null 2>&1
rm "$work"/photo.*
for items in 1 1000 19000; do
  "$build/bench/limits/many_items" "$items" > "$work/heic-$items-items.heic"
done
files=("$work"/avif-* "$work"/jxl-* "$work"/heic-1-items.heic "$work"/heic-1000-items.heic "$work"/heic-19000-items.heic)

show() {
  "$build/bench/limits/helper_limits" "$helper" "$1" "${files[@]}" |
    awk -F '\t' 'NR == 1 { print $1 ": " $2
                           printf "%-26s %9s %8s %13s %12s  %s\n", "file", "ms", "threads", "address MiB",
                                  "resident MiB", "answer"; next }
                 { n = split($1, p, "/"); printf "%-26s %9.1f %8d %13.1f %12.1f  %s\n", p[n], $2, $3, $4, $5, $6 }'
}
echo
echo "machine: $(nproc) cores, $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo); $(uname -sr)"
echo
show -
echo
echo "told it has 64 processors:"
show "$build/bench/limits/libfake_processors.so"
echo
echo "goals: every photo read; the HEIF of 19,000 items refused as damaged in well under a second;"
echo "at most 8 threads, with 64 processors too; the peak address space within the memory limit"
