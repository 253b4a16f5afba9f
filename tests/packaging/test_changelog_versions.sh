#!/usr/bin/env bash
# The Debian changelog's newest entry names the project's upstream version, whatever Debian puts around it: a new
# revision, a binNMU, a backport, an epoch, or a first upload of one entry dated the day it is made. A new
# upstream version must not pass.
# Usage: test_changelog_versions.sh VERSION SOURCE_DIR
set -euo pipefail
version=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The upstream part of the newest entry's version: no epoch, no Debian revision.
upstream_of() { dpkg-parsechangelog -l "$1" -S Version | sed -e 's/^[0-9]*://' -e 's/-[^-]*$//'; }

verdict() {
  local what=$1 changelog=$2 expected=$3 found
  if [ "$(upstream_of "$changelog")" = "$version" ]; then found=pass; else found=fail; fi
  if [ "$found" = "$expected" ]; then
    echo "PASS: $what ($(dpkg-parsechangelog -l "$changelog" -S Version)): the check says $found"
  else
    echo "FAIL: $what ($(dpkg-parsechangelog -l "$changelog" -S Version)): the check says $found, expected $expected"
    failures=$((failures + 1))
  fi
}

entry() {
  printf 'pilvoro (%s) unstable; urgency=medium\n\n  * Rebuilt.\n\n' "$1"
  printf ' -- Debian builder <builder@example.org>  %s\n\n' "$(date -u -R)"
}

verdict "the tree's changelog" "$top/debian/changelog" pass

# what | version of the entry put on top of the tree's changelog (V: the project's version) | verdict
cases="
a new Debian revision  | V-2         | pass
a binNMU               | V-1+b1      | pass
a backport to Debian 12 | V-1~bpo12+1 | pass
an epoch               | 1:V-1       | pass
a new upstream version | V.1-1       | fail
"
while IFS='|' read -r what entry_version expected; do
  what=$(xargs <<< "$what")
  [ -n "$what" ] || continue
  entry_version=$(xargs <<< "$entry_version")
  { entry "${entry_version//V/$version}"; cat "$top/debian/changelog"; } > "$work/changelog"
  verdict "$what" "$work/changelog" "$(xargs <<< "$expected")"
done <<< "$cases"

# A first upload to Debian has a single entry, dated the day it is made.
entry "$version-1" > "$work/changelog"
verdict "a first upload of one entry dated today" "$work/changelog" pass

[ "$failures" -eq 0 ]
