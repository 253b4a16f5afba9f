#!/usr/bin/env bash
# Runs a command in a private X session whose programs talk to screen readers: a session bus, on which the
# accessibility bus is started when first asked for, and Qt's bridge to it switched on.
# Usage: accessibility_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/../../tools/xsession.sh"
# Qt waits for the accessibility bus to be running rather than have the session bus start it. The launcher answers
# once its bus is up: within D-Bus's own 25 s, lengthened on a slow machine.
address=$(dbus-send --session --print-reply --reply-timeout=$((25000 * ${PILVORO_TEST_TIME_SCALE:-1})) \
  --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
if ! grep -q 'string "[^"]' <<< "$address"; then
  echo "the accessibility bus did not start (its launcher gave no address)" >&2
  exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Not exec: the session must outlive the command, and be stopped after it.
"$@"
