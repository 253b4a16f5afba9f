#!/usr/bin/env bash
# tools/run hands its arguments to the game unchanged, and its standard output is the game's alone.
# Usage: test_run.sh SOURCE_DIR VERSION (with PILVORO_BUILD_DIR naming the built folder)
set -euo pipefail
top=$1
version=$2
failures=0

# Runs tools/run with the arguments after the expected status, stdout and a line stderr must hold.
row() {
  local name=$1 status=$2 out=$3 err=$4; shift 4
  local got_status=0 got_out got_err
  got_out=$("$top/tools/run" "$@" 2> "$work/err") || got_status=$?
  got_err=$(cat "$work/err")
  if [ "$got_status" = "$status" ] && [ "$got_out" = "$out" ] && grep -qF -- "$err" <<< "$got_err"; then
    echo "PASS: $name"
  else
    echo "FAIL: $name: status $got_status, standard output '$got_out', standard error:"
    sed 's/^/  | /' <<< "$got_err"
    failures=$((failures + 1))
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

row "an option" 0 "pilvoro $version" "" --version
# Two words, one with a space: split or joined, the game would count three pictures or one.
row "each argument as it was given" 2 "" "one picture at most, not 2" "a photo.jpg" b.jpg

[ "$failures" -eq 0 ]
