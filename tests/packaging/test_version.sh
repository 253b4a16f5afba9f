#!/usr/bin/env bash
# Checks that every place that states the version agrees with the project, and that the metainfo's releases are
# NEWS's releases with NEWS's dates: NEWS is the one record of what was released when.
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

# One line per release, newest first: its version and its date.
news_releases() {
  sed -n 's/^\([0-9][0-9.]*\) (\([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\))$/\1 \2/p' "$top/NEWS"
}
metainfo_releases() {
  grep -o '<release [^>]*>' "$top/packaging/io.github.pilvoro.Pilvoro.metainfo.xml" |
    sed -n 's/.* version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p'
}
# .TH title section date "source" "manual"
page_version=$(sed -n 's/^\.TH [^"]*"pilvoro \([^"]*\)".*/\1/p' "$top/packaging/pilvoro.6")

agrees "NEWS, newest release" "$(news_releases | head -n1 | cut -d' ' -f1)" "$version"
agrees "metainfo, newest release" "$(metainfo_releases | head -n1 | cut -d' ' -f1)" "$version"
agrees "metainfo releases and dates, against NEWS" "$(metainfo_releases | paste -sd,)" \
  "$(news_releases | paste -sd,)"
agrees "manual page" "$page_version" "$version"
agrees "pilvoro --version" "$("$program" --version)" "pilvoro $version"

[ "$failures" -eq 0 ]
