#!/usr/bin/env bash
# The upstream tarball is the same, byte for byte, on every run, from the tree as from an unpacked copy of it, and
# whatever Debian adds to its changelog: a release's tarball is made once and must match the archive's copy.
# Only NEWS's date of the release shows in it.
# Usage: test_orig_tarball.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/first" "$work/second"

first=$("$top/tools/orig-tarball" "$work/first")
sleep 1.1  # a second later: the time of the run must not show
second=$("$top/tools/orig-tarball" "$work/second")
failures=0
judge() {
  local what=$1 made=$2 expected=$3 found=other
  cmp -s "$first" "$made" && found=same
  if [ "$found" = "$expected" ]; then
    echo "PASS: $what: $found bytes ($(sha256sum < "$made" | cut -c1-16))"
  else
    echo "FAIL: $what: $found bytes, expected $expected"
    diff <(tar -tvf "$first") <(tar -tvf "$made") | head -n 20
    failures=$((failures + 1))
  fi
}
judge "a second run from the tree" "$second" same

version=$(basename "$first" .orig.tar.xz)
version=${version#pilvoro_}
news_date=$(sed -n "s/^$version (\(.*\))$/\1/p" "$top/NEWS")
times=$(TZ=UTC tar --full-time -tvf "$first" | awk '{ print $4, $5 }' | sort -u | paste -sd,)
if [ "$times" = "$news_date 00:00:00" ]; then
  echo "PASS: every file carries the day NEWS gives $version: $times"
else
  echo "FAIL: the files carry $times, not $news_date 00:00:00 as NEWS dates $version"
  failures=$((failures + 1))
fi

# Changes made to an unpacked copy of the tarball before it makes its own.
unchanged() { :; }
new_debian_revision() {
  { printf 'pilvoro (%s-2) unstable; urgency=medium\n\n  * Rebuilt.\n\n' "$version"
    printf ' -- Debian builder <builder@example.org>  Wed, 20 Jan 2027 08:00:00 +0000\n\n'
    cat "$top/debian/changelog"; } > debian/changelog.new
  mv debian/changelog.new debian/changelog
}
released_a_day_later() { sed -i "s/^$version ($news_date)$/$version ($(date -u -d "$news_date + 1 day" +%F))/" NEWS; }

# what | change | bytes as the first tarball's
cases="
unpacked on another day by a user whose group may write, with debian/ and build leftovers | unchanged | same
a new Debian revision in debian/changelog | new_debian_revision | same
NEWS dating the release a day later | released_a_day_later | other
"
while IFS='|' read -r what change expected; do
  what=$(xargs <<< "$what")
  [ -n "$what" ] || continue
  copy=$work/$(xargs <<< "$change")
  mkdir -p "$copy/out"
  tar --warning=no-timestamp -xf "$first" -C "$copy"
  tree=$copy/pilvoro-$version
  # Times and modes of the unpacked files must not show, nor what packaging leaves in the tree.
  find "$tree" -exec touch {} + -exec chmod g+w {} +
  mkdir "$tree/debian" "$tree/build" "$tree/dist" "$tree/obj-x86_64-linux-gnu"
  cp "$top/debian/changelog" "$tree/debian/"
  touch "$tree/build/CMakeCache.txt" "$tree/dist/pilvoro_$version-1.dsc" "$tree/obj-x86_64-linux-gnu/pilvoro" \
    "$tree/pilvoro_$version-1_amd64.deb"
  (cd "$tree" && $(xargs <<< "$change"))
  judge "$what" "$("$tree/tools/orig-tarball" "$copy/out")" "$(xargs <<< "$expected")"
done <<< "$cases"

[ "$failures" -eq 0 ]
