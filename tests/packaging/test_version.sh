#!/usr/bin/env bash
# Checks that every place that states the version, and the date of its release, agrees with the project.
# Debian adds entries of its own above a release (a new revision, a binNMU, a backport, an epoch), so the
# changelog is judged by the upstream version, and the release date by the oldest entry of that version.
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

# The upstream part of a Debian version: no epoch, no Debian revision.
upstream() { sed -e 's/^[0-9]*://' -e 's/-[^-]*$//' <<< "$1"; }

metainfo=$top/packaging/io.github.pilvoro.Pilvoro.metainfo.xml
changelog=$top/debian/changelog
# The newest release comes first in the metainfo.
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
release_version=$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<< "$release")
release_date=$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<< "$release")
# One line per changelog entry, newest first: its version, a tab, its date.
entries=$(awk '/^pilvoro \(/ { sub(/^pilvoro \(/, ""); sub(/\).*/, ""); v = $0 }
               /^ -- / && v != "" { sub(/^.*>  /, ""); print v "\t" $0; v = "" }' "$changelog")
top_version=$(head -n1 <<< "$entries" | cut -f1)
release_entry_date=""
while IFS=$'\t' read -r entry_version entry_date; do
  [ "$(upstream "$entry_version")" = "$version" ] && release_entry_date=$(date -u -d "$entry_date" +%F)
done <<< "$entries"
# .TH title section date "source" "manual"
page_version=$(sed -n 's/^\.TH [^"]*"pilvoro \([^"]*\)".*/\1/p' "$top/packaging/pilvoro.6")

agrees "metainfo release" "$release_version" "$version"
agrees "debian/changelog, upstream version of $top_version" "$(upstream "$top_version")" "$version"
agrees "manual page" "$page_version" "$version"
agrees "pilvoro --version" "$("$program" --version)" "pilvoro $version"
agrees "metainfo release date, against the first changelog entry of $version" "$release_date" \
  "$release_entry_date"

[ "$failures" -eq 0 ]
