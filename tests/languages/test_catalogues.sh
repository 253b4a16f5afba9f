#!/usr/bin/env bash
# Every catalogue is complete against the English texts as they stand: the program's (lrelease finds no unfinished
# message once lupdate has read the code again), the desktop file's and metainfo's (msgfmt --check), and the
# manual page's (po4a), which also renders without a warning. Each language of po/LINGUAS has its catalogues.
# Usage: test_catalogues.sh SOURCE_DIR LUPDATE LRELEASE MESSAGE_SOURCE...
set -euo pipefail
top=$1 lupdate=$2 lrelease=$3
shift 3
sources=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Only translated messages: "N translated messages." and nothing fuzzy or untranslated.
complete_po() {
  local statistics
  statistics=$(msgfmt --check --statistics -o /dev/null "$1" 2>&1) || { fail "$2: $statistics"; return; }
  grep -Eq '^[0-9]+ translated messages?\.$' <<< "$statistics" || fail "$2: $statistics"
}

mapfile -t languages < <(grep -v '^#' "$top/po/LINGUAS")
xgettext --no-location -o "$work/pilvoro.pot" "$top/packaging/pilvoro.desktop" \
  "$top/packaging/io.github.pilvoro.Pilvoro.metainfo.xml"
for language in "${languages[@]}"; do
  ts=$top/translations/pilvoro_$language.ts
  if [ -f "$ts" ]; then
    cp "$ts" "$work/program.ts"
    "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$work/program.ts" > /dev/null
    released=$("$lrelease" "$work/program.ts" -qm "$work/program.qm")
    grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<< "$released" &&
      ! grep -q 'Ignored' <<< "$released" || fail "$language program: $released"
  else
    fail "$language: no translations/pilvoro_$language.ts"
  fi
  if [ -f "$top/po/$language.po" ]; then
    msgmerge --quiet --no-fuzzy-matching -o "$work/desktop.po" "$top/po/$language.po" "$work/pilvoro.pot"
    complete_po "$work/desktop.po" "$language desktop file and metainfo"
  else
    fail "$language: no po/$language.po"
  fi
  page=$top/po/man/$language.po
  [ -f "$page" ] || continue
  cp "$page" "$work/page.po"
  po4a-updatepo -f man -o groff_code=translate -M UTF-8 -m "$top/packaging/pilvoro.6" -p "$work/page.po" \
    --msgmerge-opt=--no-fuzzy-matching > /dev/null 2>&1
  complete_po "$work/page.po" "$language manual page"
  addendum=()
  [ -f "$top/po/man/$language.add" ] && addendum=(-a "$top/po/man/$language.add")
  po4a-translate -f man -o groff_code=translate -M UTF-8 -L UTF-8 -k 100 -m "$top/packaging/pilvoro.6" \
    -p "$page" "${addendum[@]}" -l "$work/pilvoro.6" > /dev/null 2>&1
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/pilvoro.6" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$language manual page: $warnings"
done
# The manual page at least in both Chinese scripts and in Japanese.
for language in zh_TW zh_CN ja; do
  [ -f "$top/po/man/$language.po" ] || fail "no manual page in $language"
done
[ "$failures" = 0 ] && echo "every catalogue is complete"
exit "$((failures > 0))"
