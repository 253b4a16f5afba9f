#!/usr/bin/env bash
# Runs the version check on copies of the tree's changelog with an entry of Debian's own tools on top: those of
# the same upstream version must pass, whatever their date; a new upstream version, or a release date taken from
# the wrong entry, must fail.
# Usage: test_changelog_versions.sh VERSION SOURCE_DIR PROGRAM
set -euo pipefail
version=$1
top=$2
program=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# what | version of the entry put on top (V: the project's version) | metainfo release date (- as it is) | verdict
cases="
a new Debian revision           | V-2           | -          | pass
a binNMU                        | V-1+b1        | -          | pass
a backport to Debian 12         | V-1~bpo12+1   | -          | pass
an epoch                        | 1:V-1         | -          | pass
a new upstream version          | V.1-1         | -          | fail
a release dated by the top entry | V-2          | 2027-01-20 | fail
"

while IFS='|' read -r what entry_version release_date verdict; do
  what=$(xargs <<< "$what")
  [ -n "$what" ] || continue
  entry_version=$(xargs <<< "$entry_version")
  entry_version=${entry_version//V/$version}
  release_date=$(xargs <<< "$release_date")
  verdict=$(xargs <<< "$verdict")

  tree=$work/$what
  mkdir -p "$tree/debian" "$tree/packaging"
  cp "$top/packaging/pilvoro.6" "$top/packaging/io.github.pilvoro.Pilvoro.metainfo.xml" "$tree/packaging/"
  {
    printf 'pilvoro (%s) unstable; urgency=medium\n\n  * Rebuilt.\n\n' "$entry_version"
    printf ' -- Debian builder <builder@example.org>  Wed, 20 Jan 2027 08:00:00 +0000\n\n'
    cat "$top/debian/changelog"
  } > "$tree/debian/changelog"
  if [ "$release_date" != - ]; then
    sed -i "0,/<release /s/\(<release [^>]* date=\"\)[^\"]*/\1$release_date/" \
      "$tree/packaging/io.github.pilvoro.Pilvoro.metainfo.xml"
  fi

  if "$here/test_version.sh" "$version" "$tree" "$program" > "$tree/output" 2>&1; then found=pass; else found=fail; fi
  if [ "$found" = "$verdict" ]; then
    echo "PASS: $what ($entry_version): the check says $found"
  else
    echo "FAIL: $what ($entry_version): the check says $found, expected $verdict"
    sed 's/^/    /' "$tree/output"
    failures=$((failures + 1))
  fi
done <<< "$cases"

[ "$failures" -eq 0 ]
