#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line and ends with status 1.
# Usage: test_no_display.sh PROGRAM
set -euo pipefail
program=$1
failures=0

# Runs the program with the environment settings given, none of Qt's platform or display variables otherwise,
# and checks that standard error is the one line expected.
row() {
  local name=$1 line=$2; shift 2
  local status=0 err
  err=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" "$program" 2>&1 > /dev/null) ||
    status=$?
  if [ "$status" = 1 ] && [ "$err" = "$line" ]; then
    echo "PASS: $name: $err"
  else
    echo "FAIL: $name: status $status, standard error:"
    sed 's/^/  | /' <<< "$err"
    failures=$((failures + 1))
  fi
}

row "no display at all" "pilvoro: cannot open a display (tried X, with DISPLAY unset)"
# In the player's language, though the words are found while Qt is still starting.
row "in Traditional Chinese" "pilvoro: 無法開啟顯示器（已嘗試 X，但未設定 DISPLAY）" LANGUAGE=zh_TW
# No X server listens on a display this far up.
row "an X display that is not there" 'pilvoro: cannot open a display (tried X display ":4711")' DISPLAY=:4711
row "each platform asked for" 'pilvoro: cannot open a display (tried X display ":4711", then "none" (not installed))' \
  DISPLAY=:4711 QT_QPA_PLATFORM='xcb;none'
# The frame buffer and the graphics card's own platform start, then find nothing to show on: each is sent to a
# device that cannot exist, whatever this machine has.
row "the frame buffer without a screen" 'pilvoro: cannot open a display (tried "linuxfb" (no screen))' \
  QT_QPA_PLATFORM=linuxfb:fb=/dev/null/fb0
kms=$(mktemp)
trap 'rm -f "$kms"' EXIT
echo '{ "device": "/dev/null/card0" }' > "$kms"
row "EGL without a graphics card" 'pilvoro: cannot open a display (tried "eglfs" (no screen))' \
  QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms QT_QPA_EGLFS_KMS_CONFIG="$kms"

[ "$failures" -eq 0 ]
