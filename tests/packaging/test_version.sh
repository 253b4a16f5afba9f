#!/usr/bin/env bash
# Checks that every place that states the version, and the date of its release, agrees with the project.
# Usage: test_version.sh VERSION SOURCE_DIR PROGRAM
set -euo pipefail
version=$1
top=$2
program=$3
failures=0

# Compares what a place states with what it must state.
agrees() {
  local what=$1 found=$2 expected=$3
  if [ "$found" = "$expected" ]; then
    echo "PASS: $what: $found"
  else
    echo "FAIL: $what: '$found', expected '$expected'"
    failures=$((failures + 1))
  fi
}

metainfo=$top/packaging/io.github.pilvoro.Pilvoro.metainfo.xml
# The newest release comes first in both files.
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
release_version=$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<< "$release")
release_date=$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<< "$release")
entry=$(head -n1 "$top/debian/changelog")
entry_version=$(sed -n 's/^pilvoro (\([^)]*\)).*/\1/p' <<< "$entry")
# .TH title section date "source" "manual"
page_version=$(sed -n 's/^\.TH [^"]*"pilvoro \([^"]*\)".*/\1/p' "$top/packaging/pilvoro.6")
entry_date=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$top/debian/changelog" | head -n1)" +%F)

agrees "metainfo release" "$release_version" "$version"
agrees "debian/changelog" "$entry_version" "$version"
agrees "manual page" "$page_version" "$version"
agrees "pilvoro --version" "$("$program" --version)" "pilvoro $version"
agrees "metainfo release date" "$release_date" "$entry_date"

[ "$failures" -eq 0 ]
