#!/usr/bin/env bash
# The upstream tarball is the same, byte for byte, on every run, and from an unpacked copy of it as from the tree.
# Usage: test_orig_tarball.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/first" "$work/second" "$work/unpacked" "$work/again"

first=$("$top/tools/orig-tarball" "$work/first")
sleep 1.1  # a second later: the time of the run must not show
second=$("$top/tools/orig-tarball" "$work/second")
# As a release tarball unpacked, with its Debian folder, not a git checkout.
tar --warning=no-timestamp -xf "$first" -C "$work/unpacked"
copy=$(echo "$work"/unpacked/*)
# Unpacked on another day by a user whose group may write: times and modes must not show either.
find "$copy" -exec touch {} + -exec chmod g+w {} +
mkdir "$copy/debian" && cp "$top/debian/changelog" "$copy/debian/"
again=$("$copy/tools/orig-tarball" "$work/again")

failures=0
for made in "$second" "$again"; do
  if cmp -s "$first" "$made"; then
    echo "PASS: $(sha256sum < "$made" | cut -c1-16) ${made#"$work"/}"
  else
    echo "FAIL: ${made#"$work"/} differs from ${first#"$work"/}"
    diff <(tar -tvf "$first") <(tar -tvf "$made") | head -n 20
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
