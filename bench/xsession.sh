# A private X server with openbox and a session bus for the bench scripts, which source this file.
# Exports DISPLAY, DBUS_SESSION_BUS_ADDRESS and an empty home and settings, sets xvfb_pid and work (a
# scratch folder), and stops all it started when the script exits.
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
openbox > "$work/openbox.log" 2>&1 &
session_pids+=($!)
exec 6> "$work/bus"
dbus-daemon --session --nofork --print-address=6 > /dev/null 2>&1 &
session_pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
mkdir -m 700 "$work/home" "$work/runtime"
export DBUS_SESSION_BUS_ADDRESS HOME=$work/home XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory
sleep 0.5

machine_line() {
  echo "machine: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores; $(uname -sr)"
}

# Median of the numbers given as arguments.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
