#!/usr/bin/env bash
# The game reads no player's picture itself: its executable needs no decoder's library and holds no function or
# data of the decoders' folder, which only the picture helpers link.
# Usage: test_links_no_decoder.sh PROGRAM DECODER_ARCHIVE_OR_OBJECT...
set -euo pipefail
program=$1; shift
failures=0

# The libraries of the formats a player's picture may be in, and the codecs behind them.
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
decoder_libraries=$(grep -E '^lib(png|tiff|webp|sharpyuv|gif|heif|de265|x265|jxl|hwy|brotli|avif|dav1d|aom)' \
                    <<< "$needed" || true)
if [ -n "$decoder_libraries" ]; then
  echo "FAIL: the game needs a decoder's library:" $decoder_libraries
  failures=$((failures + 1))
else
  echo "PASS: no decoder's library among:" $needed
fi

# What the decoders' folder defines for itself; weak symbols are inline code that any file may hold a copy of, as
# are the compiler's own i386 helpers for position-independent code.
own=$(nm --defined-only --format=posix "$@" 2>/dev/null |
      awk 'NF >= 2 && $2 ~ /^[TDBR]$/ && $1 !~ /^__x86\.get_pc_thunk\./ { print $1 }' | sort -u)
if [ -z "$own" ]; then
  echo "FAIL: no symbol read from the decoders' folder"
  failures=$((failures + 1))
fi
linked=$(comm -12 <(nm --defined-only --format=posix "$program" | awk '{ print $1 }' | sort -u) <(echo "$own"))
if [ -n "$linked" ]; then
  echo "FAIL: the game holds the decoders' folder's own:"
  c++filt <<< "$linked" | head -20 | sed 's/^/  /'
  failures=$((failures + 1))
else
  echo "PASS: none of the decoders' folder's $(wc -l <<< "$own") symbols is in the game"
fi
exit $((failures > 0))
