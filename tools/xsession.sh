# A private X server with openbox for the scripts that source this file: exports DISPLAY, sets xvfb_pid,
# work (a scratch folder) and session_pids, and stops all it started when the script exits.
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
sleep 0.5
