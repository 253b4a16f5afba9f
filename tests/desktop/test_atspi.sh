#!/usr/bin/env bash
# The built game in a private session with the accessibility bus, its board read through AT-SPI as a screen
# reader reads it.
# Usage: test_atspi.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
# Debian's Python, which the python3-pyatspi package serves, whatever python3 the caller's shell finds first.
python=/usr/bin/python3
if ! "$python" -c 'import pyatspi' 2> /dev/null; then
  echo "SKIP: python3-pyatspi is not installed (tools/test-packages)"
  exit 77
fi
"$here/../windows/accessibility_session.sh" "$python" "$here/atspi_board.py" "$1"
