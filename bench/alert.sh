#!/usr/bin/env bash
# The alert from key to sound: a sound server with a silent sink in a private session, the alert played through
# the sound theme as the game plays it, and the sink's output recorded to see when the sound is there and how
# loud. Usage: bench/alert.sh [ALERTS]
set -euo pipefail
alerts=${1:-15}
top=$(cd "$(dirname "$0")/.." && pwd)

"$top/tools/install-packages" "$top/tools/test-packages"
"$top/tools/install-packages" <(printf '%s\n' pulseaudio libpulse-dev)
cmake -S "$top" -B "$top/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVORO_BENCHMARKS=ON > /dev/null
cmake --build "$top/build-bench" --target bench_alert > /dev/null

source "$top/bench/xsession.sh"
# A sound server of the session's own whose only sink plays to nothing; its monitor is what it played.
export PULSE_RUNTIME_PATH=$work/runtime/pulse
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=true \
  -L module-native-protocol-unix -L "module-null-sink sink_name=recorded rate=48000" > "$work/pulse.log" 2>&1 &
session_pids+=($!)
for _ in $(seq 100); do pactl info > /dev/null 2>&1 && break; sleep 0.05; done
pactl set-default-sink recorded

machine_line
echo "Xvfb + openbox, PulseAudio with a null sink, the freedesktop theme's bell through libcanberra; $alerts alerts"
"$top/build-bench/bench/alert/bench_alert" recorded.monitor "$alerts"

# The game itself, heard: Left three times on the 3×3 board meets the right edge at least once, and the
# blocked slide sounds the alert.
cmake --build "$top/build-bench" --target pilvoro > /dev/null
parec -d recorded.monitor --raw --format=s16le --rate=48000 --channels=1 > "$work/game.raw" &
recorder=$!
session_pids+=("$recorder")
sleep 1
"$top/build-bench/app/pilvoro" > "$work/game.log" 2>&1 &
game=$!
session_pids+=("$game")
for _ in $(seq 200); do
  for id in $(xdotool search --onlyvisible --pid "$game" --name '^Pilvoro$' 2> /dev/null || true); do
    [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" -gt 632 ] && break 2
  done
  sleep 0.1
done
sleep 0.5
for _ in 1 2 3; do xdotool key Left; sleep 0.7; done
sleep 1
kill "$recorder" "$game"
wait "$recorder" "$game" 2> /dev/null || true
/usr/bin/python3 - "$work/game.raw" <<'PY'
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
peak = max((abs(s) for s in samples), default=0)
print("the game, Left three times: %s (peak %.1f dBFS over %.1f s recorded)"
      % ("heard" if peak >= 328 else "SILENT", 20 * math.log10(max(peak, 1) / 32768), len(samples) / 48000))
sys.exit(0 if peak >= 328 else 1)
PY
