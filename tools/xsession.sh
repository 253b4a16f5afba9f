# A private X session for the scripts that source this file: an X server, openbox and a session bus. Exports
# DISPLAY, QT_QPA_PLATFORM and DBUS_SESSION_BUS_ADDRESS for what the script starts; sets xvfb_pid, work (a
# scratch folder) and session_pids, and stops all it started when the script exits.
work=$(mktemp -d)
session_pids=()
stop_x_session() {
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_x_session EXIT

exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
session_pids+=("$xvfb_pid")
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
# Qt programs use this X server whatever the caller's shell chose (offscreen, or Wayland).
export QT_QPA_PLATFORM=xcb

# A session bus of the session's own, as on a desktop. Without one, Qt's D-Bus clients search for a bus that
# is not there, and what libdbus allocates while searching is never freed.
exec 6> "$work/bus"
dbus-daemon --session --nofork --print-address=6 > "$work/bus.log" 2>&1 &
session_pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

openbox > "$work/openbox.log" 2>&1 &
session_pids+=($!)
sleep 0.5
