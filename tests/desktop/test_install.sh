#!/usr/bin/env bash
# Installs the built program into a scratch folder and checks what the desktop reads of it.
# Usage: test_install.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr > /dev/null

test -x "$root/usr/bin/pilvoro"
# The picture helpers go where a program's private helpers go, which is where the installed game looks (a
# folder the game holds in UTF-16, with the helpers' names).
test -x "$root/usr/libexec/pilvoro/pilvoro-picture"
test -x "$root/usr/libexec/pilvoro/pilvoro-picture-light"
strings -el "$root/usr/bin/pilvoro" | grep -x ".*/libexec/pilvoro" > /dev/null
desktop-file-validate "$root/usr/share/applications/pilvoro.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.pilvoro.Pilvoro.metainfo.xml"
for size in 16 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/pilvoro.png"
  identify -format '%w %h\n' "$icon" | grep -qx "$size $size"
done
# The window manager matches windows to the desktop file by their class.
grep -qx 'StartupWMClass=Pilvoro' "$root/usr/share/applications/pilvoro.desktop"
# The launcher's menu offers the bigger boards, each an Exec line that the program takes.
desktop=$root/usr/share/applications/pilvoro.desktop
grep -qx 'Actions=size4;size5;' "$desktop"
for size in 4 5; do
  exec_line=$(sed -n "/^\[Desktop Action size$size\]/,/^\[/s/^Exec=pilvoro //p" "$desktop")
  [ "$exec_line" = "--size $size" ] || { echo "action size$size runs '$exec_line'"; exit 1; }
  # shellcheck disable=SC2086
  "$root/usr/bin/pilvoro" $exec_line --version > /dev/null
done
# The manual page renders without a warning from groff in a UTF-8 locale and in the C locale, where man
# renders ASCII and the buttons' Chinese captions would leave empty quotes behind.
page=$root/usr/share/man/man6/pilvoro.6
for locale in C.UTF-8 C; do
  warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || { echo "manual page in $locale: $warnings"; exit 1; }
  empty=$(LC_ALL=$locale MANWIDTH=80 man -l "$page" 2> /dev/null | grep -e '""' -e '“”' || true)
  [ -z "$empty" ] || { echo "manual page in $locale: empty quotes: $empty"; exit 1; }
done
lexgrog "$page" | grep -q ': "pilvoro - '
# Every language's catalogue, Qt's own among the package's dependencies, and the translated desktop file, metainfo
# and manual pages.
source=$(cd "$(dirname "$0")/../.." && pwd)
while read -r language; do
  test -f "$root/usr/share/pilvoro/translations/pilvoro_$language.qm"
  grep -q "^GenericName\[$language\]=" "$desktop"
  # gettext from 0.22 tags the metainfo's texts in BCP 47 (zh-Hant-TW, pt-BR), earlier ones with the catalogue's
  # name (zh_TW); AppStream takes both.
  tag=${language%%_*}
  [ "$tag" = "$language" ] || tag="$tag(-[A-Z][a-z]{3})?[-_]${language#*_}"
  grep -Eq "<summary xml:lang=\"$tag\">" "$root/usr/share/metainfo/io.github.pilvoro.Pilvoro.metainfo.xml"
  if [ -f "$source/po/man/$language.po" ]; then
    test -f "$root/usr/share/man/$language/man6/pilvoro.6"
  fi
done < <(grep -v '^#' "$source/po/LINGUAS")
echo "installed files are valid"
