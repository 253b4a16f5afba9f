# A private X session for the scripts that source this file: an X server, openbox and a session bus. Exports
# DISPLAY, QT_QPA_PLATFORM, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR for what the script starts; sets
# xvfb_pid, work (a scratch folder) and session_pids, and stops all it started when the script exits.
work=$(mktemp -d)
session_pids=()
stop_x_session() {
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_x_session EXIT

# Waits until a server has written its address into the file, or has ended.
wait_for_address() {
  while [ ! -s "$1" ] && kill -0 "$2" 2> /dev/null; do sleep 0.05; done
}

# A runtime folder, as a desktop session gives, made before the session bus so that what the bus starts has it
# too: the accessibility bus puts its socket there. Without one Qt warns of it, and the home may be a shared
# folder that cannot hold a socket.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
session_pids+=("$xvfb_pid")
wait_for_address "$work/display" "$xvfb_pid"
export DISPLAY=":$(head -n1 "$work/display")"
# Qt programs use this X server whatever the caller's shell chose (offscreen, or Wayland).
export QT_QPA_PLATFORM=xcb

# A session bus of the session's own, as on a desktop. Without one, Qt's D-Bus clients search for a bus that
# is not there, and what libdbus allocates while searching is never freed.
exec 6> "$work/bus"
dbus-daemon --session --nofork --print-address=6 > "$work/bus.log" 2>&1 &
session_pids+=($!)
wait_for_address "$work/bus" $!
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

command -v xprop > /dev/null || { echo "tools/xsession.sh needs xprop (x11-utils)" >&2; exit 1; }
openbox > "$work/openbox.log" 2>&1 &
session_pids+=($!)
# The window manager is up once it lists the windows it manages (none yet): on a slow machine that takes seconds,
# and a program mapped before it would go unmanaged.
while ! xprop -root _NET_CLIENT_LIST 2> /dev/null | grep -q 'window id' && kill -0 "$!" 2> /dev/null; do
  sleep 0.05
done
